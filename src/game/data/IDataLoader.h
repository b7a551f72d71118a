#pragma once

#include "engine/async/Task.h"
#include "game/core/ServiceLocator.h"

namespace game {

/// A data service: it owns a save file, and perhaps tables, for the whole run.
class IDataLoader : public Referable {
public:
    virtual ~IDataLoader() = default;

    /// Loads the tables and the save file; the service is ready when the task ends.
    virtual Task<> Start() = 0;
    /// Lets the service go.
    virtual void Destroy() {}
};

}  // namespace game
