# Adds the latency probe's scripts to the interface's entry page (INDEX).
file(READ "${INDEX}" page)
string(REPLACE "</head>" "  <script src=\"measure.js\"></script>\n  <script type=\"module\" src=\"desktop_probe.js\"></script>\n</head>" page "${page}")
file(WRITE "${INDEX}" "${page}")
