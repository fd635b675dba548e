# Writes SITE/index.html from TEMPLATE with the style sheet STYLE inlined (the page paints at
# once, waiting for no other file) and the bytes of the program's code and its data package
# (game.wasm and data.data in SITE), which the page fetches itself to show how much has arrived.
file(SIZE ${SITE}/game.wasm code)
file(SIZE ${SITE}/data.data data)
math(EXPR MORVANE_WEB_LOAD_BYTES "${code} + ${data}")
file(READ ${STYLE} MORVANE_WEB_STYLE)
string(STRIP "${MORVANE_WEB_STYLE}" MORVANE_WEB_STYLE)
configure_file(${TEMPLATE} ${SITE}/index.html @ONLY)
