// The issuing and print stand-ins on free loopback ports, with a configuration directory
// of their own that names them; the development server started afterwards reads it.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { EventEmitter } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
import { buildDir, freePort, startSession } from './harness.mjs';

// How a build's programs start, by their path below the build folder: the Linux build's
// directly; the Windows build's story hands in one that runs them under Wine.
const linuxPrograms = (program, args) => ({ command: join(buildDir, program), args });

function settingsTool(programs, configDir, args, input) {
  const { command, args: commandArgs } = programs('tools/settings/qm73-dealer-settings', args);
  const result = spawnSync(command, commandArgs, {
    input,
    env: { ...process.env, QM73_DEALER_CONFIG_DIR: configDir },
    encoding: 'utf8',
  });
  assert.equal(result.status, 0, result.stderr);
}

// Starts a stand-in program and waits for the line with its address. What it received
// (the JSON of each "received: " line it prints) goes to received.
function startStandin(programs, configDir, program, port, children, received) {
  return new Promise((resolve, reject) => {
    const { command, args } = programs(`tools/standin/${program}`, ['--port', String(port)]);
    const child = spawn(command, args, {
      env: { ...process.env, QM73_DEALER_CONFIG_DIR: configDir },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    children.push(child);
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`${program} ended with ${code}`)));
    createInterface({ input: child.stdout }).on('line', (line) => {
      if (line.includes('stand-in:')) resolve();
      else if (line.startsWith('received: ')) received(JSON.parse(line.slice('received: '.length)));
    });
  });
}

// Resolves with stop(), which ends both stand-ins and removes the configuration, the
// lists of what they received as it arrives (issued, the issuing requests' JSON bodies,
// and printed, the print forms' fields), heard, which emits the list's name ("issued",
// "printed") as each arrival is added to it, the configuration they share with the program
// (configuration: cipherKey, accessToken, apiUrl, printServiceUrl), setLargeOrderAmount and
// setPrintServiceUrl. programs starts the build's programs (linuxPrograms unless given).
export async function startStandins(programs = linuxPrograms) {
  const configDir = mkdtempSync(join(tmpdir(), 'qm73-e2e-config-'));
  const children = [];
  const [issued, printed] = [[], []];
  const heard = new EventEmitter();
  const arrivalIn = (list, name) => (entry) => {
    list.push(entry);
    heard.emit(name);
  };
  const [issuingPort, printPort] = [await freePort(), await freePort()];
  const configuration = {
    cipherKey: randomBytes(16).toString('hex'),
    accessToken: randomBytes(24).toString('hex'),
    apiUrl: `http://127.0.0.1:${issuingPort}/qrcodeapi`,
    printServiceUrl: `http://127.0.0.1:${printPort}/wp-content/plugins/qm73-lottoQRCode/getQRCode_V4.php`,
  };
  settingsTool(programs, configDir, ['set', 'apiCipherKey'], configuration.cipherKey);
  settingsTool(programs, configDir, ['set', 'access_token'], configuration.accessToken);
  settingsTool(programs, configDir, ['set', 'apiUrl', configuration.apiUrl]);
  settingsTool(programs, configDir, ['set', 'printServiceUrl', configuration.printServiceUrl]);
  // The stories sell without the large-order question, except those about it.
  settingsTool(programs, configDir, ['set', 'largeOrderAmount', '0']);
  await startStandin(programs, configDir, 'qm73-issuing-standin', issuingPort, children, arrivalIn(issued, 'issued'));
  await startStandin(programs, configDir, 'qm73-print-standin', printPort, children, arrivalIn(printed, 'printed'));
  process.env.QM73_DEALER_CONFIG_DIR = configDir; // the program under test reads it
  return {
    issued,
    printed,
    heard,
    // What the stand-ins were set up with, for a counter to be set up to meet them.
    configuration,
    // The amount above which an order asks first; the development server reads it at
    // each order.
    setLargeOrderAmount(amount) {
      settingsTool(programs, configDir, ['set', 'largeOrderAmount', String(amount)]);
    },
    // Where the print forms go; the program reads it at each print.
    setPrintServiceUrl(url) {
      settingsTool(programs, configDir, ['set', 'printServiceUrl', url]);
    },
    stop() {
      for (const child of children) child.kill();
      rmSync(configDir, { recursive: true, force: true });
    },
  };
}

// For a test file whose orders go through the services: the stand-ins and then the
// browser session start before its tests and end after them. The returned object's
// session and standins are set once they have started.
export function withStandinsAndSession() {
  const started = { session: null, standins: null };
  before(async () => {
    started.standins = await startStandins();
    started.session = await startSession();
  });
  after(async () => {
    await started.session?.close();
    started.standins?.stop();
  });
  return started;
}
