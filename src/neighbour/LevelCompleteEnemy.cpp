/*
 * Reports the level as complete straight to the game manager when an object tagged "Enemy" touches
 * it, bypassing the level's own scenario.
 */
#include "neighbour/LevelCompleteEnemy.h"

#include "flow/GameManager.h"

void LevelCompleteEnemy::Describe(platform::ClassBuilder<LevelCompleteEnemy>&) {}

void LevelCompleteEnemy::OnTriggerEnter(platform::SceneObject& other) {
    if (other.CompareTag("Enemy")) GameManager::instance->LevelComplete();
}

void LevelCompleteEnemy::OnCollisionEnter(platform::SceneObject& other) {
    if (other.CompareTag("Enemy")) GameManager::instance->LevelComplete();
}
