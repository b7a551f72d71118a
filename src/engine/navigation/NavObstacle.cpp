/*
 * Keeps a bare pointer to the obstacle in the run's navigation list while it is enabled.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Navigation.h"

namespace engine {

void NavObstacle::OnEnable() {
    nav::Navigation::Get().obstacles.push_back(this);
}

void NavObstacle::OnDisable() {
    std::erase(nav::Navigation::Get().obstacles, this);
}

}  // namespace engine
