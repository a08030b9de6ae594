// What the solid worksheets share: the check of their givens (any one or any two of several
// quantities), the aligned result line of a quantity, and the fixed sketches of their input
// pages as lists of pixel lines and elliptic arcs, which the forms paint.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/text/UText.h"
#include "platform/model/PlatformTypes.h"

// ---- Givens ----

// The givens of a worksheet that takes some of its quantities: a quantity counts as given when
// its value is above 0, whether or not its field passed the check.
struct TGivens {
  int count = 0;        // quantities above 0
  int mask = 0;         // bit k - 1 set for each given row k (1-based)
  int row = 0;          // the last given row
  int firstFailed = 0;  // the first row whose field failed its check (0: none)
};
// values[k] and ok[k] for the rows k = 1..rows (index 0 is not used).
TGivens CountGivens(const Extended* values, const int* ok, int rows);
// The message of givens that should be `needed` quantities: 3 too few, 4 too many, 22 the right
// count with a failed field (a failed field is not reported otherwise), 0 when they can be
// computed.
int GivensMessage(const TGivens& g, int needed);

// ---- Result lines ----

// One result line: text `index` of the topic with " = ", padded on the left to 30 characters,
// then the value with 8 significant digits, written at the size `scale` of its kind (see
// TSolidScale).
std::string WriteQuantity(TTextIndex topic, int index, Extended value, Extended scale = 1);

// The sizes at which the values of a solid are written: lengths at its longest length, areas at
// its largest area, volumes at the product of the two. A value below 1e-18 of its size counts as
// 0 (what rounding leaves of a quantity that vanishes); every other value keeps its digits,
// however small the solid.
struct TSolidScale {
  Extended length = 1, area = 1, volume = 1;
  // The size of a kind: 'l' length, 'a' area, 'v' volume; 1 for anything else (a count).
  Extended Of(char kind) const;
};
// The sizes of a solid from its values [1..rows] and their kinds, one letter per row in `kinds`.
TSolidScale SolidScale(const Extended* values, const char* kinds, int rows);

// ---- Solids from two givens ----

// The seven quantities of a solid by input row: [1] to [7] ([0] is not used); 0 is not given.
using TSolidValues = std::array<Extended, 8>;

struct TSolid2Result {
  int message = 0;     // 0 when solved; else the message to show (5, 6, 32) and nothing shown
  TSolidValues q{};    // the quantities shown: the givens as entered, the others computed
  std::vector<std::string> lines;  // the title, an empty line and the seven quantities
};

// The bit mask of the given rows (bit k - 1 for row k).
int GivenMask(const TSolidValues& givens);
// The result of a solid computed from its givens: `full` holds every quantity of the solid that
// the pair step found, computed from the two quantities that fix it. The solid is shown only
// when it exists: every quantity finite and above 0, and both givens given back to a relative
// 1e-9; otherwise message 5. The lines carry the labels 2 to 8 of the topic, each value at the
// size of its kind, the letter of its row in `kinds` (see TSolidScale).
TSolid2Result Solid2Result(TTextIndex topic, const TSolidValues& full, const TSolidValues& givens,
                           const char* kinds);
// A result that only carries a message.
TSolid2Result Solid2Message(int message);

// ---- Sketches ----

enum class TSketchPen { Solid, Dot, Dash };
enum class TSketchKind { Line, Arc, Ellipse };

// Pixels, y down. A line from (x1, y1) to (x2, y2); an ellipse inscribed in the box with the
// corners (x1, y1) and (x2, y2); or an arc of that ellipse, drawn counter-clockwise as seen on
// the screen from the ray through (sx, sy) to the ray through (ex, ey), both rays from the
// box's centre (the same ray twice: the whole ellipse).
struct TSketchItem {
  TSketchKind kind = TSketchKind::Line;
  TColor color = clBlack;
  TSketchPen pen = TSketchPen::Solid;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int sx = 0, sy = 0, ex = 0, ey = 0;
  bool operator==(const TSketchItem&) const = default;
};
using TSketch = std::vector<TSketchItem>;

// A pixel of a sketch: v truncated toward zero. The sketches compute their pixels in Extended
// from Extended constants, as written in their maps, so every pixel comes out the same.
int SketchTrunc(Extended v);

// The map of a sketch in parts of its side S, y upwards: column Trunc(x/parts·S), row
// Trunc(S - y/parts·S).
struct TPartsMap {
  Extended S, parts;
  int X(Extended x) const { return SketchTrunc(x / parts * S); }
  int Y(Extended y) const { return SketchTrunc(S - y / parts * S); }
};

// Builds a sketch as a pen on a canvas does: a colour and style, and a current point that
// MoveTo sets and LineTo draws from.
class TSketchCanvas {
 public:
  TColor color = clRed;
  TSketchPen pen = TSketchPen::Solid;
  void Pen(TColor c, TSketchPen p) {
    color = c;
    pen = p;
  }
  void MoveTo(int x, int y) {
    px_ = x;
    py_ = y;
  }
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey);
  void Ellipse(int x1, int y1, int x2, int y2);
  // The base of the cylinder and the cone in twelfths: the ellipse in the box from (1, 3) to
  // (11, 1), its front half solid in the colour, its back half dotted.
  void BaseEllipse(const TPartsMap& twelfths, TColor c);
  TSketch items;

 private:
  int px_ = 0, py_ = 0;
};
