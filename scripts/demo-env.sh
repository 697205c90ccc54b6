# Sourced by the demo run (after the build): gives the run a config directory of its own
# with a cipher key and a credential made for this demo alone, and starts the stand-in
# issuing service on 127.0.0.1 with them, and the stand-in print service.
#
# Afterwards QM73_DEALER_CONFIG_DIR names the demo config (the program and the settings
# tool read it), and QM73_ISSUING_STANDIN_PID and QM73_PRINT_STANDIN_PID are the
# stand-ins' processes, which the caller stops when the demo ends. QM73_DEMO_CONFIG_DIR
# and QM73_ISSUING_STANDIN_PORT (8101) change where they go. The key never leaves the
# demo directory's 0600 secrets file.

qm73_demo_build="${BUILD_DIR:-build}"
qm73_demo_port="${QM73_ISSUING_STANDIN_PORT:-8101}"
export QM73_DEALER_CONFIG_DIR="${QM73_DEMO_CONFIG_DIR:-$PWD/$qm73_demo_build/demo-config}"
qm73_demo_settings="$qm73_demo_build/tools/settings/qm73-dealer-settings"

if [ ! -f "$QM73_DEALER_CONFIG_DIR/secrets.json" ]; then
  openssl rand -hex 16 | "$qm73_demo_settings" set apiCipherKey
  openssl rand -hex 24 | "$qm73_demo_settings" set access_token
fi
"$qm73_demo_settings" set apiUrl "http://127.0.0.1:$qm73_demo_port/qrcodeapi"

"$qm73_demo_build/tools/standin/qm73-issuing-standin" --port "$qm73_demo_port" &
export QM73_ISSUING_STANDIN_PID=$!
# The print stand-in on the port of the build's default printServiceUrl.
"$qm73_demo_build/tools/standin/qm73-print-standin" --port 8102 &
export QM73_PRINT_STANDIN_PID=$!
unset qm73_demo_build qm73_demo_port qm73_demo_settings
