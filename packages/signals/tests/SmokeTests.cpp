/*
 * Checks that the strategy settings build and that the default preset equals a default-constructed
 * value.
 */
#include "signals/config/StrategyConfig.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { EXPECT_TRUE(SignalKit::StrategyConfig::defaultMVP() == SignalKit::StrategyConfig{}); }
