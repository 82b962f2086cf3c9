.pragma library

// Whether a text may be drawn with Font.Capitalize. That capitalisation shapes each word's first
// letter apart from the rest, so the letters of the scripts that join them (Arabic, Syriac, N'Ko,
// Mongolian) come apart: such a text is drawn as written, and has no case to change anyway.
function capitalizes(value) {
    return !/[\u0600-\u07FF\u0860-\u08FF\u1800-\u18AF\uFB50-\uFDFF\uFE70-\uFEFF]/.test(String(value))
}
