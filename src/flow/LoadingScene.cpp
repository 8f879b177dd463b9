/*
 * Sets normal time speed and requests the gameplay scene, both from Start.
 */
#include "flow/LoadingScene.h"

void LoadingScene::Start() {
    world().SetTimeScale(1);
    world().LoadScene("GamePlay");
}
