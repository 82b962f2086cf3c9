.pragma library

// The servers every fake community servers list starts with: one store per engine, filled by a
// test before it makes the page, so that the page's own list has its rows from the start.
var servers = []
