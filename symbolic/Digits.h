// Exact arithmetic on non-negative integers written as decimal digit strings (most significant
// digit first, no sign, no leading zero except in "0").
//
// Results longer than kMaxDigits raise LimitError, and every operation charges the call's work
// budget (ChargeWork, Knoten.h), so no input can make a call run for long.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zfs {

int compare_digits(std::string_view a, std::string_view b);  // -1, 0, 1
std::string add_digits(std::string_view a, std::string_view b);
// a := a - b; requires a >= b.
void subtract_digits_in_place(std::string& a, std::string_view b);
std::string mul_digits(std::string_view a, std::string_view b);
// q := a div b and a := a mod b; requires b != 0.
void divmod_digits(std::string& q, std::string& a, std::string_view b);
void div_digits_in_place(std::string& a, std::string_view b);
// Requires a and b != 0.
std::string gcd_digits(std::string_view a, std::string_view b);
std::string pow_digits(std::string_view a, std::string_view e);
// The root r with r * r = n, or none when n is not a perfect square.
std::optional<std::string> isqrt_exact(std::string_view n);

bool IsDigits(std::string_view s);

}  // namespace zfs
