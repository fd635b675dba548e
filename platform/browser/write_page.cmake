# Writes SITE/index.html from TEMPLATE with the style sheet STYLE and the script SCRIPT inlined
# (the page paints, lays itself out and starts fetching the program at once, waiting for no
# other file) and the bytes of the program's code and its data package
# (game.wasm and data.data in SITE), which the page fetches itself to show how much has arrived.
file(SIZE ${SITE}/game.wasm code)
file(SIZE ${SITE}/data.data data)
math(EXPR MORVANE_WEB_LOAD_BYTES "${code} + ${data}")
file(READ ${STYLE} MORVANE_WEB_STYLE)
string(STRIP "${MORVANE_WEB_STYLE}" MORVANE_WEB_STYLE)
file(READ ${SCRIPT} MORVANE_WEB_SCRIPT)
string(STRIP "${MORVANE_WEB_SCRIPT}" MORVANE_WEB_SCRIPT)
if(MORVANE_WEB_SCRIPT MATCHES "</script")
  message(FATAL_ERROR "${SCRIPT} holds </script, which would end it inside the page")
endif()
configure_file(${TEMPLATE} ${SITE}/index.html @ONLY)
