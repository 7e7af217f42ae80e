#pragma once

#include "engine/gui/scroll_view.h"

#include <map>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual int cellCount(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;
    /// The node that shows a cell; it is placed by its origin, at the cell's lower left corner.
    virtual Node* makeCell(TableView& table, int index) = 0;
    virtual void cellTapped(TableView& /*table*/, int /*index*/) {}

protected:
    ~TableViewDataSource() = default;
};

/// A scroll view over a line of cells, from the top down or from the left, of which only those in sight exist.
class TableView : public ScrollView {
public:
    TableView() { setDirection(ScrollDirection::Vertical); }

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    /// Asks the data source anew and goes back to the first cell.
    void reloadData();
    /// None for a cell that is out of sight.
    Node* cellAt(int index) const;

    void touchEnded(const Touch& touch) override;

protected:
    void scrolled() override;

private:
    TableViewDataSource* source_ = nullptr;
    /// Of every cell, in the container.
    std::vector<Rect> frames_;
    std::map<int, Ref<Node>> cells_;
};

} // namespace engine
