#pragma once

#include <QWidget>

class QPushButton;

namespace zel {

// One roll-out group of the palette: a header button 27 pixels high across the full width,
// captioned in white bold on the palette's blue, and a body whose children sit at fixed places.
// Collapsed, only the header shows; expanded, the group is expandedHeight pixels high (header
// included). Clicking the header toggles it; the groups beneath move because the palette stacks
// the groups in a layout that follows each group's fixed height.
class RollOutGroup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 27;

    RollOutGroup(const QString& caption, int expandedHeight, QWidget* parent);

    // Parent for the items; its (0, 0) is the top left below the header.
    QWidget* Body() const { return mBody; }
    QPushButton* Header() const { return mHeader; }
    bool IsExpanded() const { return mExpanded; }
    int ExpandedHeight() const { return mExpandedHeight; }
    void SetExpanded(bool expanded);

signals:
    void ExpandedChanged(bool expanded);

private:
    QPushButton* mHeader;
    QWidget* mBody;
    int mExpandedHeight;
    bool mExpanded = false;
};

} // namespace zel
