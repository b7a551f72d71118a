#pragma once

namespace content {

/// The reveal, the two quizzes, the lucky box, the free gift and the free skin.
void RegisterFindPopups();

}  // namespace content
