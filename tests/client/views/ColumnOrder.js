.pragma library

// Where a table's cell stands in the window, and whether it reads as laid out: a mirrored view
// whose cells are not mirrored back shows every text backwards.
function centre(item) {
    return item.mapToItem(null, item.width / 2, 0).x
}
function readsForwards(item) {
    return item.mapToItem(null, 0, 0).x < item.mapToItem(null, item.width, 0).x
}

// What is wrong with a row whose first and last cells are given, in a layout that runs from the
// right or not, under a header whose first and last titles are given: "" when nothing is.
function fault(first, last, firstTitle, lastTitle, rightToLeft) {
    if (rightToLeft ? centre(first) < centre(last) : centre(first) > centre(last))
        return "the first column at " + centre(first) + ", the last at " + centre(last)
    for (const [cell, title] of [[first, firstTitle], [last, lastTitle]]) {
        if (!readsForwards(cell) || !readsForwards(title))
            return "a cell or a title reads backwards"
        if (Math.abs(centre(cell) - centre(title)) > 1)
            return "a title at " + centre(title) + " over its column at " + centre(cell)
    }
    return ""
}
