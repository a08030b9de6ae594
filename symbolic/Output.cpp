/*
 * Turns an expression tree into text in three forms. The plain and LaTeX printers walk the tree
 * and append as they go, choosing parentheses from the kinds of parent and operand. The
 * two-dimensional form needs two passes: Measure stores width, height and baseline in the nodes,
 * then Layout::Draw places characters in a grid from those sizes, so both passes must agree on
 * each blank and parenthesis. Text leaves through Append, which throws LimitError instead of
 * growing past kMaxText.
 */
#include "Output.h"

#include <algorithm>
#include <vector>

namespace zfs {

namespace {

const char* const kTooLong = "result too long";
constexpr int kBand = 79;
constexpr size_t kMaxCells = 4000000;  // characters of one two-dimensional layout

// The length is tested before the append, so on LimitError the text still holds exactly what was
// written earlier.
void Append(std::string& text, std::string_view s) {
  if (text.size() + s.size() > kMaxText) throw LimitError{kTooLong};
  text.append(s);
}

const char* Symbol(int kind) {
  switch (kind) {
    case kList: return ",";
    case kEq: return "=";
    case kGt: return ">";
    case kLt: return "<";
    case kMul: return "*";
    case kDiv: return "/";
    case kAdd: return "+";
    case kSub: return "-";
    case kPow: return "^";
    default: return "";
  }
}

bool IsSumOrDiff(const Knoten* n) { return n->kind == kAdd || n->kind == kSub; }
bool IsRelation(int kind) { return kind == kEq || kind == kGt || kind == kLt; }
bool IsNegation(const Knoten* n) { return n->kind == kSub && IsInt(n->left, "0"); }

// Whether an operand of n is wrapped in parentheses by the LaTeX and two-dimensional forms.
bool Wrapped(const Knoten* n, const Knoten* operand, bool right) {
  if (!operand) return false;
  if (IsRelation(n->kind)) return operand->kind != kCall && !IsAtom(operand);
  switch (n->kind) {
    case kMul: return IsSumOrDiff(operand);
    // Only the right operand needs it: a-b-c already reads as (a-b)-c, while a-(b-c) would change
    // its value without parentheses.
    case kSub: return right && IsSumOrDiff(operand);
    case kPow:
      // A power inside a power is wrapped on either side, which keeps (a^b)^c and a^(b^c) apart.
      if (right) return operand->kind == kPow;
      return operand->kind == kMul || operand->kind == kDiv || IsSumOrDiff(operand) ||
             operand->kind == kPow;
    default: return false;
  }
}

// --- two-dimensional layout ---

void Measure(Knoten* n, uint32_t mark) {
  // The mark makes a shared node count once per run. Its sizes suit every parent because they
  // leave out the node's own parentheses; the parent adds 2 for those.
  if (n->mark == mark) return;
  n->mark = mark;
  // The baseline is the row, counted from 1 at the top, that lines up with the neighbours of the
  // node.
  int w = 0, h = 1, b = 1;
  if (IsAtom(n)) {
    w = static_cast<int>(n->name.size());
  } else if (n->kind == kCall || n->kind == kBracket) {
    Knoten* a = n->right;
    Measure(a, mark);
    w = static_cast<int>(n->name.size()) + 2 + a->width;
    h = a->height;
    b = a->baseline;
  } else {
    Knoten* l = n->left;
    Knoten* r = n->right;
    Measure(l, mark);
    Measure(r, mark);
    int extra = (Wrapped(n, l, false) ? 2 : 0) + (Wrapped(n, r, true) ? 2 : 0);
    if (n->kind == kDiv) {
      // The bar takes one row and is the baseline: (x+1)/y is 5 wide and 3 high with baseline 2.
      w = std::max(l->width, r->width);
      h = l->height + r->height + 1;
      b = l->height + 1;
    } else if (n->kind == kPow) {
      // The exponent stands wholly above the base, so x^2 is 2 wide and 2 high, with baseline 2.
      w = l->width + r->width + extra;
      h = l->height + r->height;
      b = l->baseline + r->height;
    } else {
      // The rows down to the baseline and those below it are maximised separately. For 1/2+x that
      // gives max(2,1)=2 and max(1,0)=1, so height 3.
      int above = std::max(l->baseline, r->baseline);
      int below = std::max(l->height - l->baseline, r->height - r->baseline);
      // A product is one blank between its factors; other operators take a blank, the sign and a
      // blank.
      w = l->width + r->width + extra + (n->kind == kMul ? 1 : 3);
      // The 0 and the blank after it are not drawn: 0-x shrinks from 5 columns to the 3 of "- x".
      if (IsNegation(n)) w -= 2;
      h = above + below;
      b = above;
    }
  }
  if (w > static_cast<int>(kMaxText) || h > static_cast<int>(kMaxText))
    throw LimitError{kTooLong};
  n->width = w;
  n->height = h;
  n->baseline = b;
}

class Layout {
 public:
  Layout(int w, int h) : rows_(static_cast<size_t>(h), std::string(static_cast<size_t>(w), ' ')) {}
  // Coordinates are not checked here; they must follow from the sizes that Measure stored for the
  // same tree.
  void Put(int x, int y, char c) { rows_[static_cast<size_t>(y)][static_cast<size_t>(x)] = c; }
  void Put(int x, int y, std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i) Put(x + static_cast<int>(i), y, s[i]);
  }
  void Draw(const Knoten* n, int x, int y, bool wrapped);
  const std::vector<std::string>& rows() const { return rows_; }

 private:
  std::vector<std::string> rows_;
};

constexpr char kTopLeft = static_cast<char>(218), kTopRight = static_cast<char>(191),
               kVertical = static_cast<char>(179), kBottomLeft = static_cast<char>(192),
               kBottomRight = static_cast<char>(217), kHorizontal = static_cast<char>(196);

// x and y are the top left cell, counted from 0, including the parentheses if wrapped. A shared
// node is drawn again at each place where it occurs.
void Layout::Draw(const Knoten* n, int x, int y, bool wrapped) {
  if (wrapped) {
    int xr = x + n->width + 1;
    if (n->height == 1) {
      Put(x, y, '(');
      Put(xr, y, ')');
    } else {
      int yb = y + n->height - 1;
      Put(x, y, kTopLeft);
      Put(xr, y, kTopRight);
      Put(x, yb, kBottomLeft);
      Put(xr, yb, kBottomRight);
      for (int row = y + 1; row < yb; ++row) {
        Put(x, row, kVertical);
        Put(xr, row, kVertical);
      }
    }
    ++x;
  }
  if (IsAtom(n)) {
    Put(x, y, n->name);
    return;
  }
  const Knoten* l = n->left;
  const Knoten* r = n->right;
  switch (n->kind) {
    case kCall:
    case kBracket:
      // The name stands on the baseline row of the argument, which is always drawn wrapped;
      // Measure counted 2 columns for that.
      Put(x, y + n->baseline - 1, n->name);
      Draw(r, x + static_cast<int>(n->name.size()), y + n->baseline - r->baseline, true);
      return;
    case kDiv:
      Draw(l, x + (n->width - l->width) / 2, y, false);
      for (int i = 0; i < n->width; ++i) Put(x + i, y + l->height, kHorizontal);
      Draw(r, x + (n->width - r->width) / 2, y + l->height + 1, false);
      return;
    case kPow: {
      bool wl = Wrapped(n, l, false);
      Draw(l, x, y + r->height, wl);
      Draw(r, x + l->width + (wl ? 2 : 0), y, Wrapped(n, r, true));
      return;
    }
    default:
      break;
  }
  // The baseline counts from 1 and rows from 0, hence the -1.
  int main = y + n->baseline - 1;
  int col;
  if (IsNegation(n)) {
    Put(x, main, '-');
    col = x + 2;
  } else {
    bool wl = Wrapped(n, l, false);
    Draw(l, x, y + n->baseline - l->baseline, wl);
    // For a+b this puts the sign in column 2 and b in column 4, filling the 5 columns measured.
    col = x + l->width + 1 + (wl ? 2 : 0);
    if (n->kind != kMul) {
      Put(col, main, Symbol(n->kind));
      col += 2;
    }
  }
  Draw(r, col, y + n->baseline - r->baseline, Wrapped(n, r, true));
}

}  // namespace

// The argument of a call is printed with parent 1, so it never gets a second pair of parentheses.
void print_plain(const Knoten* n, std::string& text, int parent, bool right) {
  if (!n) return;
  if (n->kind == kCall) {
    Append(text, n->name);
    Append(text, "(");
    print_plain(n->right, text, 1, false);
    Append(text, ")");
    return;
  }
  // The minuend 0 of a negation is not written: 0-x prints as -x.
  if (parent == kSub && !right && n->kind == kInt && n->name == "0") return;
  if (n->kind == kIdent || n->kind == kInt || n->kind == kConst) {
    Append(text, n->name);
    return;
  }
  bool paren;
  switch (n->kind) {
    case kMul:
    case kDiv:
      // Under a product nothing is needed, as a*(b/c) and a*b/c are equal; a/(b*c) and (a*b)/c
      // keep theirs.
      paren = parent == kDiv || parent == kPow;
      break;
    case kAdd:
    case kSub:
      // A negation after a plus sign is parenthesised: a+(-b^2), not a+-b^2.
      paren = parent == kMul || parent == kDiv || parent == kPow || (parent == kSub && right) ||
              (parent == kAdd && right && IsNegation(n));
      break;
    default:
      paren = parent == kPow;
  }
  if (n->kind == kBracket) Append(text, "[");
  if (paren) Append(text, "(");
  print_plain(n->left, text, n->kind, false);
  // A bracket has no left operand and no symbol, so only its list appears between the square
  // brackets.
  Append(text, n->kind == kDec ? std::string_view(n->name) : std::string_view(Symbol(n->kind)));
  print_plain(n->right, text, n->kind, true);
  if (paren) Append(text, ")");
  if (n->kind == kBracket) Append(text, "]");
}

void print_latex(const Knoten* n, std::string& text, bool wrap) {
  if (!n) return;
  if (wrap) Append(text, "\\left({");
  if (n->kind == kCall) {
    Append(text, n->name);
    print_latex(n->right, text, true);
  } else if (IsAtom(n)) {
    Append(text, n->name);
  } else if (n->kind == kMul) {
    Append(text, "{");
    print_latex(n->left, text, Wrapped(n, n->left, false));
    Append(text, "}{");
    print_latex(n->right, text, Wrapped(n, n->right, true));
    Append(text, "}");
  } else if (n->kind == kDiv) {
    Append(text, "\\frac{");
    print_latex(n->left, text, false);
    Append(text, "}{");
    print_latex(n->right, text, false);
    Append(text, "}");
  } else if (n->kind == kSub) {
    // As in the plain form, the 0 of a negation is left out.
    if (!IsInt(n->left, "0")) print_latex(n->left, text, Wrapped(n, n->left, false));
    Append(text, "-");
    print_latex(n->right, text, Wrapped(n, n->right, true));
  } else if (n->kind == kBracket) {
    Append(text, "[");
    print_latex(n->right, text, false);
    Append(text, "]");
  } else {
    // The braces group each operand; without them LaTeX would raise only the first digit of the
    // exponent in x^10.
    Append(text, "{");
    print_latex(n->left, text, Wrapped(n, n->left, false));
    Append(text, "}");
    Append(text, Symbol(n->kind));
    Append(text, "{");
    print_latex(n->right, text, Wrapped(n, n->right, true));
    Append(text, "}");
  }
  if (wrap) Append(text, "}\\right)");
}

void print_pretty(Knoten* n, std::string& text) {
  if (!n) return;
  // Draw reads the sizes stored in the nodes, so this must come first, with a fresh mark.
  Measure(n, NextMark());
  const int w = n->width, h = n->height;
  // Width and height were each limited by Measure, but their product can still be huge, so it is
  // tested before the grid is allocated.
  if (static_cast<size_t>(w) * static_cast<size_t>(h) > kMaxCells) throw LimitError{kTooLong};
  Layout grid(w, h);
  grid.Draw(n, 0, 0, false);
  // Wide layouts are cut into bands of kBand columns, each followed by an empty line: width 200
  // gives columns 0-78, 79-157 and 158-199.
  for (int s = 0; s < w; s += kBand) {
    for (const std::string& row : grid.rows()) {
      Append(text, std::string_view(row).substr(static_cast<size_t>(s), kBand));
      Append(text, "\n");
    }
    Append(text, "\n");
  }
}

}  // namespace zfs
