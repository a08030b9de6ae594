#include "uPseudoCalc.h"

#include <algorithm>

#include "core/calc/UCsv.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/text/UText.h"

namespace {

// The heading, its underline of "=", the block of m rounded once to 8 digits and an empty
// line. Exact values are written as they are, however small (scale 0).
void AddBlock(std::vector<std::string>& lines, const std::string& heading, const TTypedMatrix& m,
              TPollMeter& meter) {
  lines.push_back(heading);
  lines.push_back(RepeatStr("=", CharCount(heading)));
  for (auto& l : MatrixTextLines(ShownMatrix(m, 8, &meter), m.Rows(), m.Cols(), 0)) lines.push_back(std::move(l));
  lines.emplace_back();
}

enum class TSide { Exists, Singular, Stopped };

// One side: the Gram matrix with its heading; when it is regular its inverse and the
// pseudo-inverse that pseudoOf makes of it, under the heading that inverseHeading makes of the
// inverse's; else the note.
template <typename PseudoOf, typename Heading>
TSide AddSide(std::vector<std::string>& lines, const std::string& name, const TTypedMatrix& gram,
              PseudoOf pseudoOf, Heading inverseHeading, TTypedMatrix& pseudo, const TPoll& poll) {
  TPollMeter meter(poll);
  TTypedMatrix gramInv;
  int rank = 0;
  mpq_class det;
  const TInverse inverse = TypedInverse(gram, gramInv, rank, det, poll);
  if (inverse == TInverse::Stopped) return TSide::Stopped;
  AddBlock(lines, name, gram, meter);
  if (inverse == TInverse::Singular) {
    lines.push_back(name + " " + GetText(IPseudo, 5));
    return meter.Stopped() ? TSide::Stopped : TSide::Singular;
  }
  pseudo = pseudoOf(gramInv);
  if (pseudo.Rows() == 0) return TSide::Stopped;
  const std::string heading = "( " + name + " )" + "ᐨ¹";
  AddBlock(lines, heading, gramInv, meter);
  AddBlock(lines, inverseHeading(heading), pseudo, meter);
  return meter.Stopped() ? TSide::Stopped : TSide::Exists;
}

}  // namespace

TPseudoResult PseudoCalc(const TTypedMatrix& typed, int n, int m, const TPoll& poll) {
  n = std::clamp(n, 1, std::min(MaxDim, typed.Rows()));
  m = std::clamp(m, 1, std::min(MaxDim, typed.Cols()));
  TTypedMatrix a(n, m);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= m; ++j) a(i, j) = typed(i, j);
  TPseudoResult r;
  auto& lines = r.lines;
  lines.emplace_back();
  TPollMeter meter(poll);
  AddBlock(lines, GetText(IPseudo, 4) + " A", a, meter);
  const TTypedMatrix at = TypedTranspose(a);
  TTypedMatrix pseudo;

  // The left inverse (Aᵀ·A)ᐨ¹·Aᵀ.
  const TTypedMatrix left = TypedProduct(at, a, poll);
  if (left.Rows() == 0) return r;
  const TSide hasLeft = AddSide(
      lines, "Aᵀ· A", left, [&](const TTypedMatrix& gi) { return TypedProduct(gi, at, poll); },
      [](const std::string& h) { return GetTextColon(IPseudo, 7) + h + "· A" + "ᵀ" + " :"; }, pseudo, poll);
  if (hasLeft == TSide::Stopped) return r;
  r.hasLeft = hasLeft == TSide::Exists;
  if (r.hasLeft)
    r.inverse = ShownMatrix(pseudo, 15, &meter);
  else
    lines.emplace_back();

  // The right inverse Aᵀ·(A·Aᵀ)ᐨ¹.
  const TTypedMatrix right = TypedProduct(a, at, poll);
  if (right.Rows() == 0) return r;
  const TSide hasRight = AddSide(
      lines, "A · Aᵀ", right, [&](const TTypedMatrix& gi) { return TypedProduct(at, gi, poll); },
      [](const std::string& h) { return GetText(IPseudo, 8) + ":  A" + "ᵀ" + " · " + h; }, pseudo, poll);
  if (hasRight == TSide::Stopped) return r;
  r.hasRight = hasRight == TSide::Exists;
  if (r.hasRight) r.inverse = ShownMatrix(pseudo, 15, &meter);
  r.done = !meter.Stopped();
  return r;
}
