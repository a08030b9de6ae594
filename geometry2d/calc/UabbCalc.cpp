/*
 * Maintains a chain of plane mappings, converts its parameters to and from text, and applies it to
 * a polygon. Editing, loading and cleaning all leave the used rows packed from 1 to count, which
 * the loops over the chain rely on. ComputeImages feeds each image into the next mapping and
 * collects the points together with their text lines; the two chart functions then work from those
 * images alone.
 */
#include "UabbCalc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/calc/MathFault.h"
#include "core/calc/UCheck.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "geometry2d/calc/Upoly2Calc.h"

namespace {

constexpr int ImproperData = 21;

// v in the general format with at most `digits` significant digits, as every shown number.
std::string General(Extended v, int digits) { return GeneralFloatText(digits, v); }

// The comparison is exact, so an axis with P and Q merely close together still counts as usable.
// Other kinds have no axis and never match.
bool AxisDegenerate(int kind, const std::array<Extended, 6>& a) {
  return (kind == 2 || kind == 6) && a[1] == a[3] && a[2] == a[4];
}

// The cast truncates, so the stored kind must already be whole: 2.6 would read as 2 here, although
// CleanChain rounds it to 3.
int Kind(const TAbbChain& chain, int k) { return static_cast<int>(chain.map[k][0]); }

}  // namespace

int ParamCount(int kind) {
  static const int counts[7] = {0, 2, 4, 2, 3, 3, 5};
  return kind >= 1 && kind <= 6 ? counts[kind] : 0;
}

int AppendMapping(TAbbChain& chain, int kind, const std::array<Extended, 5>& params) {
  // A parameter count of 0 marks an unknown kind, which therefore also returns -1.
  if (chain.count >= MaxMappings || ParamCount(kind) == 0) return -1;
  std::array<Extended, 6> row{};
  row[0] = kind;
  for (int j = 0; j < ParamCount(kind); ++j) row[j + 1] = params[j];
  if (AxisDegenerate(kind, row)) return 22;
  chain.map[++chain.count] = row;
  return 0;
}

void RemoveMapping(TAbbChain& chain) {
  // The last row is cleared before the count drops: with count 3, row 3 is zeroed and count
  // becomes 2.
  if (chain.count > 0) chain.map[chain.count--] = {};
}

std::string MappingText(const TAbbChain& chain, int k) {
  const int kind = Kind(chain, k);
  const auto& a = chain.map[k];
  auto g5 = [&a](int j) { return General(a[j], 5); };
  auto g4 = [&a](int j) { return General(a[j], 4); };
  std::string params;
  switch (kind) {
    case 1: params = "dx = " + g5(1) + ", dy = " + g5(2); break;
    case 2: params = "a=(PQ), P(" + g4(1) + "/" + g4(2) + "), Q(" + g4(3) + "/" + g4(4) + ")"; break;
    case 3: params = "Z(" + g5(1) + "/" + g5(2) + ")"; break;
    case 4: params = "Z(" + g5(1) + "/" + g5(2) + "), alpha = " + g5(3) + "°"; break;
    case 5: params = "Z(" + g5(1) + "/" + g5(2) + "), k = " + g5(3); break;
    case 6:
      params = "a=(PQ), P(" + g4(1) + "/" + g4(2) + "), Q(" + g4(3) + "/" + g4(4) + "), alpha = " + g4(5) + "°";
      break;
    default: break;
  }
  return FloatText(2, k) + ". " + GetText(IAbb, 200 + 10 * kind) + ": " + params;
}

std::vector<std::string> ChainLines(const TAbbChain& chain) {
  std::vector<std::string> lines;
  for (int k = 1; k <= chain.count; ++k) lines.push_back(MappingText(chain, k));
  return lines;
}

std::string ParamText(Extended v) {
  // Negative zero compares equal to 0 too, so it is written without a sign.
  if (v == 0) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

Extended ParamValue(const std::string& text) {
  std::string s = Trim(text);
  if (s.empty()) return 0;
  std::replace(s.begin(), s.end(), ',', '.');
  // from_chars accepts a leading minus but no plus; "+2,5" has become "2.5" by the time it is
  // read.
  if (s[0] == '+') s.erase(0, 1);
  Extended v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // The number must use up the whole text: "3/4" stops at the slash and goes on to the term
  // evaluation. The finite test keeps out "inf" and "nan", which from_chars accepts.
  if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(v)) return v;
  // Any other text is a term, read as the field of the parameter reads it.
  int ok = 0;
  EvalCheck(Trim(text), v, 'f', ok);
  return ok ? v : std::numeric_limits<Extended>::quiet_NaN();
}

void CleanChain(TAbbChain& chain, int storedCount) {
  // A negative count is none: the chain then runs as far as its stored mappings go.
  const int count = storedCount < 0 ? MaxMappings : std::min(storedCount, MaxMappings);
  // A parameter is taken as a typed one would be: at most MaxInputMagnitude in size.
  const auto inRange = [&chain](int k, Extended kind) {
    // The negated comparison also refuses NaN, for which every ordering test is false.
    for (int j = 1; j <= ParamCount(static_cast<int>(roundl(kind))); ++j)
      if (!(fabsl(chain.map[k][j]) <= MaxInputMagnitude)) return false;
    return true;
  };
  chain.count = 0;
  for (int k = 1; k <= MaxMappings; ++k) {
    const Extended kind = chain.map[k][0];
    // The kind's range is tested before inRange casts it, so NaN never reaches the cast. Because k
    // must follow count directly, one bad row ends the chain: if row 3 fails, count stays 2 and
    // row 4 is cleared even when it is valid itself. Equal axis points pass here and are caught in
    // ComputeImages.
    const bool valid = k <= count && kind >= 0.5L && kind < 6.5L && k == chain.count + 1 && inRange(k, kind);
    if (valid) {
      chain.map[k][0] = roundl(kind);
      chain.count = k;
      // A parameter the kind does not use is kept as stored, unless it has no value.
      for (int j = ParamCount(static_cast<int>(chain.map[k][0])) + 1; j <= 5; ++j)
        if (!std::isfinite(chain.map[k][j])) chain.map[k][j] = 0;
    } else {
      chain.map[k] = {};
    }
  }
  chain.map[0] = {};
}

TAbbResult ComputeImages(const std::vector<TVec2>& polygon, const TAbbChain& chain) {
  TAbbResult r;
  if (polygon.empty()) {
    r.message = 3;
    return r;
  }
  const auto imageLine = [](const std::vector<TVec2>& p) {
    std::string line;
    for (std::size_t i = 0; i < p.size(); ++i) line += PointText2(std::string(1, char('A' + i)), p[i], 15) + ", ";
    return line;
  };
  // The polygon goes in first, so images.back() is valid for the first mapping and an empty chain
  // still yields one image.
  r.images.push_back(polygon);
  r.lines = {GetText(IAbb, 301), imageLine(polygon), ""};
  try {
    for (int k = 1; k <= chain.count; ++k) {
      const int kind = Kind(chain, k);
      const auto& a = chain.map[k];
      CheckMath(kind >= 1 && kind <= 6 && !AxisDegenerate(kind, a), ImproperData);
      // The axis PQ through its point B nearer the origin, with the direction d of Q - P (scaled
      // to a largest component of 1) and the normal n; reflection and shear move a point along n
      // or d by its offset n·(v - B).
      const TVec2 P{a[1], a[2]}, Q{a[3], a[4]};
      const TVec2 B = std::max(fabsl(P.x), fabsl(P.y)) <= std::max(fabsl(Q.x), fabsl(Q.y)) ? P : Q;
      const Extended dx = Q.x - P.x, dy = Q.y - P.y, dmax = std::max(fabsl(dx), fabsl(dy));
      // Scaling keeps dd between 1 and 2 for a usable axis, so squaring cannot overflow or vanish.
      // For kinds without an axis these values mean nothing and are not used.
      const TVec2 d = dmax > 0 && std::isfinite(dmax) ? TVec2{dx / dmax, dy / dmax} : TVec2{dx, dy};
      const TVec2 n{d.y, -d.x};
      const Extended dd = d.x * d.x + d.y * d.y;
      const Extended s = kind == 4 ? SinDeg(a[3]) : 0, c = kind == 4 ? CosDeg(a[3]) : 1;
      const Extended t = kind == 6 ? TanDeg(a[5]) : 0;
      std::vector<TVec2> image;
      for (const TVec2& v : r.images.back()) {
        const Extended x = v.x, y = v.y;
        TVec2 w{x, y};
        switch (kind) {
          case 1: w = {x + a[1], y + a[2]}; break;
          case 2: {
            // For P(0/0), Q(2/2) and the point (3/1): n = (1, -1), dd = 2, k = 2·2/2 = 2, giving
            // the image (1/3).
            const Extended k = 2 * (n.x * (x - B.x) + n.y * (y - B.y)) / dd;
            w = {x - k * n.x, y - k * n.y};
            break;
          }
          case 3: w = {2 * a[1] - x, 2 * a[2] - y}; break;
          // Positive angles turn counterclockwise: 90° about the origin takes (1/0) to (0/1).
          case 4: w = {a[1] + (x - a[1]) * c - (y - a[2]) * s, a[2] + (x - a[1]) * s + (y - a[2]) * c}; break;
          case 5: w = {a[1] + a[3] * (x - a[1]), a[2] + a[3] * (y - a[2])}; break;
          case 6: {
            // With P(0/0), Q(1/0) and 45°, n is (0, -1), so (0/1) gets k = -1 and moves to (-1/1):
            // for angles between 0 and 90°, points left of PQ shift against its direction, points
            // right of it along it.
            const Extended k = (n.x * (x - B.x) + n.y * (y - B.y)) * t / dd;
            w = {x + k * d.x, y + k * d.y};
            break;
          }
          default: break;
        }
        CheckFinite(w.x, ImproperData);
        CheckFinite(w.y, ImproperData);
        image.push_back(w);
      }
      r.images.push_back(image);
      r.lines.insert(r.lines.end(), {MappingText(chain, k), imageLine(image), ""});
    }
  } catch (const MathFault&) {
    // A failure at any mapping discards the earlier images and the polygon as well, so callers
    // never receive a partial chain.
    r.message = ImproperData;
    r.lines.clear();
    r.images.clear();
  }
  return r;
}

void ResetAbbChart(RChartModel& chart, const std::vector<std::vector<TVec2>>& images) {
  std::vector<TVec2> all;
  for (const auto& p : images) all.insert(all.end(), p.begin(), p.end());
  ResetOutlineChart(chart, all);
}

void DrawAbbChart(RChartModel& chart, const std::vector<std::vector<TVec2>>& images) {
  chart.ClearGraf();
  DrawAxes(chart);
  // The index picks outline, colour and width alike, and the bound stops it at 10: the polygon and
  // ten images.
  for (std::size_t k = 0; k < images.size() && k <= MaxMappings; ++k)
    DrawOutline(chart, images[k].data(), static_cast<int>(images[k].size()), GraphColors[k], GraphWidths[k]);
}
