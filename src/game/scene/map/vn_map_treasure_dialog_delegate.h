#pragma once

namespace velorn {

/// Hears which button of the map's treasure dialog was pressed, once the dialog has slid away.
class VnMapTreasureDialogDelegate {
public:
    virtual void selectCloseButton() = 0;
    virtual void selectTreasureButton() = 0;

protected:
    ~VnMapTreasureDialogDelegate() = default;
};

} // namespace velorn
