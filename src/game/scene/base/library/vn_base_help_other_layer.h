#pragma once

#include "game/scene/base/library/other_menu_page.h"

#include <optional>

namespace velorn {

/// The help: a list of topics, a dialog of the entries of a topic that has several, and the text of an entry.
class VnBaseHelpOtherLayer : public OtherMenuPage {
protected:
    void onEnter() override;

private:
    /// Entries with the same id form a topic, which is listed under the title of the one that has it.
    struct Entry {
        int id = 0;
        std::optional<std::string> title;
        std::optional<std::string> subTitle;
        std::string content;
    };

    void readDocument();
    std::vector<const Entry*> entriesOf(int topicId) const;

    void setupTopicList(gui::ListView& list);
    void onTouchContent(int topicId);
    void openSubList(const std::vector<const Entry*>& entries);
    void onTouchSubContent(const Entry& entry);
    void turnDetailView(const Entry& entry);
    void onCloseDetail();
    void showDetailPanel(bool shown);

    std::vector<Entry> entries_;
    int topicId_ = 0;
    Widget* topicPanel_ = nullptr;
    Widget* detailPanel_ = nullptr;
};

} // namespace velorn
