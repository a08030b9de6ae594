#include <gtest/gtest.h>

#include "core/text/UText.h"

TEST(TextTable, Smoke) { EXPECT_EQ(GetTextDe(IMeldung, 22), "Unzulässige Eingabe"); }
