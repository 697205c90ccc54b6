// How the Windows stories start the Windows build's programs: under Wine, by their path
// below the build folder. QM73_WINDOWS_BUILD_DIR names that folder and QM73_WINE64 the
// Wine loader (WINEPREFIX as the build sets it). With QM73_WINDOWS_INSTALLED_DIR (the
// folder an installer put them in, as Windows names it) the program and the settings tool
// are the installed ones; the stand-ins are always the build's.

import { basename, join, win32 } from 'node:path';

export const windowsBuild = process.env.QM73_WINDOWS_BUILD_DIR;
export const wine64 = process.env.QM73_WINE64 ?? 'wine64';

const installedDir = process.env.QM73_WINDOWS_INSTALLED_DIR;
const INSTALLED = ['src/qm73-dealer', 'tools/settings/qm73-dealer-settings'];

// A program by its path below the build folder, or its installed copy.
const windowsProgram = (program) =>
  installedDir && INSTALLED.includes(program)
    ? win32.join(installedDir, `${basename(program)}.exe`)
    : join(windowsBuild, `${program}.exe`);

export const underWine = (program, args) => ({ command: wine64, args: [windowsProgram(program), ...args] });

// The path a Windows program under Wine sees for a path of this machine (drive Z: is "/").
export const windowsPath = (path) => `Z:${path.replaceAll('/', '\\')}`;
