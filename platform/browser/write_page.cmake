# Writes SITE/index.html from TEMPLATE with the style sheet STYLE in its <style> element, where
# the template says @MORVANE_PAGE_STYLE@ (a page whose style comes with it paints at once,
# without waiting for another file), and the bytes loading unpacks (SITE/game.wasm and
# SITE/data.data) where it says @MORVANE_LOAD_BYTES@, for the loading bar.
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(SIZE ${SITE}/game.wasm program)
file(SIZE ${SITE}/data.data data)
math(EXPR bytes "${program} + ${data}")
string(REPLACE "@MORVANE_PAGE_STYLE@" "${style}" page "${page}")
string(REPLACE "@MORVANE_LOAD_BYTES@" "${bytes}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
