.pragma library

// For outside text placed into rich text: shown as the characters it holds, never read as markup.
// null and undefined give the empty string.
function escapeMarkup(value) {
    const text = value === undefined || value === null ? "" : String(value)
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
}
