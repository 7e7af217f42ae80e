#pragma once

namespace velorn {

/// The values of VnFllowEntity::selectedTabQuest.
enum class QuestTab { Daily = 1, Accepted = 2, Achieved = 3 };

} // namespace velorn
