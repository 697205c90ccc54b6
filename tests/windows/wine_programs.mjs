// How the Windows stories start the Windows build's programs: under Wine, by their path
// below the build folder. QM73_WINDOWS_BUILD_DIR names that folder and QM73_WINE64 the
// Wine loader (WINEPREFIX as the build sets it).

import { join } from 'node:path';

export const windowsBuild = process.env.QM73_WINDOWS_BUILD_DIR;
export const wine64 = process.env.QM73_WINE64 ?? 'wine64';

export const underWine = (program, args) => ({
  command: wine64,
  args: [join(windowsBuild, `${program}.exe`), ...args],
});

// The path a Windows program under Wine sees for a path of this machine (drive Z: is "/").
export const windowsPath = (path) => `Z:${path.replaceAll('/', '\\')}`;
