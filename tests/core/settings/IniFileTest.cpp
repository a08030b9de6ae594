#include <gtest/gtest.h>

#include "core/settings/IniFile.h"

TEST(IniFile, Smoke) { EXPECT_EQ(IniFile("/nonexistent/x.ini").ReadString("a", "b", "c"), "c"); }
