// The library's entry: one call parses its input into a fresh node store, simplifies it with the
// global interpreter and renders the result. Nothing raised inside crosses this boundary.
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "Knoten.h"
#include "Output.h"
#include "Parser.h"
#include "Rules.h"
#include "Simplify.h"
#include "symbolic.h"

namespace zfs {
namespace {

// The rule base: the built-in rules and the user macros, from load to unload.
s_interpreter g_interpreter;
// One call at a time: the rule base, its node store and the node recycling are shared by all.
std::mutex g_calls;

constexpr std::string_view kMacroInserted = "Macro inserted !";

// One parsed input; its node store lives as long as its nodes.
struct ausdrucktyp {
  bool parsed = false;
  Ref root;
  std::string error;

  explicit ausdrucktyp(std::string_view text) {
    Ref seed = new_store_node("0", kInt, nullptr, nullptr);
    Parsertyp parser;
    try {
      root = parser.parse(text, seed.get());
      parsed = true;
    } catch (const ParserMessage& m) {
      error = m.text;
    } catch (const LimitError& e) {
      error = e.text;
    }
  }
};

// Copies text into out. Returns its length, minus its length for a failure, and for a text cut
// to fit minus the buffer size it needs (its length + 1), which is more than size.
int32_t CopyOut(std::string_view text, bool failure, char* out, int32_t size) {
  const size_t n = text.size();
  const bool cut = n >= static_cast<size_t>(size);
  const size_t copied = cut ? static_cast<size_t>(size) - 1 : n;
  std::memcpy(out, text.data(), copied);
  out[copied] = '\0';
  const size_t reported = cut ? n + 1 : n;
  const int32_t length = reported > INT32_MAX ? INT32_MAX : static_cast<int32_t>(reported);
  return (failure || cut) ? -length : length;
}

int32_t Calculate(const char* in, char* out, int32_t size) {
  StartWork();
  ausdrucktyp expr{std::string_view(in)};
  if (!expr.parsed) return CopyOut(expr.error, true, out, size);
  std::string result;
  result.reserve(256);  // most results fit; longer ones grow as usual
  try {
    Knoten* parts[2];
    if (match_call("_add_macro", expr.root.get(), 2, parts) && parts[0]->kind == kCall) {
      // A buffer too small for the answer takes no macro: the caller sees the cut and asks again.
      const bool answerFits = kMacroInserted.size() < static_cast<size_t>(size);
      if (g_interpreter.add_macro(in, answerFits)) return CopyOut(kMacroInserted, false, out, size);
      return CopyOut("Macro has not been inserted", true, out, size);
    }
    {
      Simplifier simplifier(g_interpreter);
      expr.root = simplifier.simplify(expr.root.get());
    }
    Knoten* root = expr.root.get();
    if (IsCallNamed(root, "latex"))
      print_latex(root->right, result, false);
    else if (IsCallNamed(root, "pretty"))
      print_pretty(root->right, result);
    else
      print_plain(root, result, 1, false);
  } catch (const ParserMessage& m) {
    return CopyOut(m.text, true, out, size);
  } catch (const LimitError& e) {
    return CopyOut(e.text, true, out, size);
  } catch (...) {
    return CopyOut("unknown error", true, out, size);
  }
  bool failure = result.find("__singularity__(") != std::string::npos ||
                 result.find("not_implemented") != std::string::npos;
  return CopyOut(result, failure, out, size);
}

}  // namespace

void forget_user_macros() {
  std::lock_guard<std::mutex> lock(g_calls);
  g_interpreter.forget_macros();
}

}  // namespace zfs

extern "C" __attribute__((visibility("default"))) int32_t symbolic_calculate(const char* in,
                                                                            char* out,
                                                                            int32_t size) {
  if (!in || !out || size < 1) return -1;
  std::lock_guard<std::mutex> lock(zfs::g_calls);
  try {
    return zfs::Calculate(in, out, size);
  } catch (...) {
    // Only an allocation failure can get here.
    static const char kText[] = "unknown error";
    const size_t n = sizeof kText - 1;
    const size_t copied = n < static_cast<size_t>(size) ? n : static_cast<size_t>(size) - 1;
    std::memcpy(out, kText, copied);
    out[copied] = '\0';
    return -static_cast<int32_t>(n);
  }
}
