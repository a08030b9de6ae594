// The computation of the linear-systems worksheet: the system as equations, on request its row
// echelon and reduced row echelon forms, and the solution set.
#pragma once

#include <string>
#include <vector>

#include "core/calc/UMatrix.h"
#include "core/calc/UPoll.h"

// The result lines of the system of n equations (2 <= n <= 25) whose coefficients stand in
// a(i, 1..n) and right-hand sides in a(i, n + 1), as typed: an empty line; one aligned equation
// per row ("1·x1 + 1·x2 = 3", a negative later coefficient as " - 2·x2"); with showRef an empty
// line, "ref(A) :" and the row echelon form, with showRref the same for "rref(A) :"; an empty
// line and the solution line of GaussJordan. Every number is rounded once to the digits shown.
// Long work: no lines when the poll stopped it.
std::vector<std::string> LgsResultLines(const TTypedMatrix& a, int n, bool showRef, bool showRref,
                                        const TPoll& poll = {});
