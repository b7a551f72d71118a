#pragma once

namespace content {

/// "Wing/<id>" and "Pet/<id>".
void RegisterCompanionTemplates();

}  // namespace content
