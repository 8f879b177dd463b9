/*
 * Declares the functions that fill a level, each working through the LevelSet it is handed and
 * returning nothing. The number in a builder's name is not passed on: Prompts and Hints go by the
 * level number the set was made with. The set must therefore carry the builder's own number, or
 * the words land under another level.
 */
#pragma once

#include "content/levels/LevelKit.h"

namespace content {

// One builder per level, each in its own file, describing that level's content.
void BuildLevel01(level::LevelSet& set);
void BuildLevel02(level::LevelSet& set);
void BuildLevel03(level::LevelSet& set);
void BuildLevel04(level::LevelSet& set);
void BuildLevel05(level::LevelSet& set);
void BuildLevel06(level::LevelSet& set);
void BuildLevel07(level::LevelSet& set);
void BuildLevel08(level::LevelSet& set);
void BuildLevel09(level::LevelSet& set);
void BuildLevel10(level::LevelSet& set);
void BuildLevel11(level::LevelSet& set);
void BuildLevel12(level::LevelSet& set);
void BuildLevel13(level::LevelSet& set);
void BuildLevel14(level::LevelSet& set);
void BuildLevel15(level::LevelSet& set);
void BuildLevel16(level::LevelSet& set);
void BuildLevel17(level::LevelSet& set);
void BuildLevel18(level::LevelSet& set);
void BuildLevel19(level::LevelSet& set);
void BuildLevel20(level::LevelSet& set);
void BuildLevel21(level::LevelSet& set);
void BuildLevel22(level::LevelSet& set);
void BuildLevel23(level::LevelSet& set);
void BuildLevel24(level::LevelSet& set);
void BuildLevel25(level::LevelSet& set);

}  // namespace content
