import QtQuick

// A table view lays its columns out left to right whatever the layout's direction. Set as the
// transform of a view, of the header that follows it, and of each of their cells, this mirrors the
// view in a right-to-left layout, so that its first column comes on the right, and each cell back,
// so that the cell reads as it is laid out.
Scale {
    required property Item item

    origin.x: item.width / 2
    xScale: item.LayoutMirroring.enabled ? -1 : 1
}
