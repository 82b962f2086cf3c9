.pragma library

// The first object below root with the object name: among the QObject children first, then among
// the visual children, where a Repeater's items stand without a QObject parent. Null when none.
function search(harness, root, name) {
    const found = harness.find(root, name)
    if (found !== null)
        return found
    const children = root.children ?? []
    for (let index = 0; index < children.length; ++index) {
        const child = children[index]
        if (child.objectName === name)
            return child
        const below = search(harness, child, name)
        if (below !== null)
            return below
    }
    return null
}

// Every visual descendant of root with the object name, in tree order.
function all(root, name, found) {
    found = found ?? []
    const children = root.children ?? []
    for (let index = 0; index < children.length; ++index) {
        if (children[index].objectName === name)
            found.push(children[index])
        all(children[index], name, found)
    }
    return found
}

// Every visual descendant of root that `accepts` takes, in tree order.
function allWhere(root, accepts, found) {
    found = found ?? []
    const children = root.children ?? []
    for (let index = 0; index < children.length; ++index) {
        if (accepts(children[index]))
            found.push(children[index])
        allWhere(children[index], accepts, found)
    }
    return found
}
