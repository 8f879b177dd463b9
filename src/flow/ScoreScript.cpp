/*
 * Shows the stored coin balance on a label and pays random awards into it. The stored "score" is
 * the authority: Start, Update and Coinsadd each read it again before use. NewRandomObject swaps
 * the visible object and then pays one award.
 */
#include "flow/ScoreScript.h"

#include "flow/Coins.h"

void ScoreScript::Describe(platform::ClassBuilder<ScoreScript>& c) {
    c.Field("score", &ScoreScript::score);
    c.Field("currentscore", &ScoreScript::currentscore);
    c.Field("textScore", &ScoreScript::textScore);
    c.Op("Coinsadd", &ScoreScript::Coinsadd);
    c.Op("NewRandomObject", &ScoreScript::NewRandomObject);
}

void ScoreScript::Start() {
    instance = this;
    score = world().prefs().GetInt("score", 0);
    Show();
}

// The display follows whoever writes the balance.
void ScoreScript::Update() {
    score = world().prefs().GetInt("score", 0);
    Show();
}

void ScoreScript::Show() {
    textScore->text = std::to_string(score);
}

void ScoreScript::Coinsadd() {
    // Reading again here keeps a balance written since the last frame from being overwritten by
    // the older copy.
    score = world().prefs().GetInt("score", 0);
    currentscore = world().random().Range(100, 200);
    score = AddCoins(score, currentscore);
    currentscore = 0;
    Show();
    world().prefs().SetInt("score", score);
}

void ScoreScript::NewRandomObject() {
    // An empty list also pays no coins, since the return skips Coinsadd.
    if (scoreobjects.empty()) return;
    int next = world().random().Range(0, static_cast<int>(scoreobjects.size()));
    // Hiding before showing matters when the draw repeats curentindex: that object still ends up
    // on.
    scoreobjects[curentindex]->SetActive(false);
    curentindex = next;
    scoreobjects[curentindex]->SetActive(true);
    Coinsadd();
}
