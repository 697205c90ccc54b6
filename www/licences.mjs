// The licence texts of the npm packages in the bundle, read from node_modules: the
// packages whose files the bundlers took in, and the packages they depend on (whose code
// they may carry copied in). One section per package, in name order, then the credits
// the shipped data carries (the wheel table's published designs).

import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';

// "node_modules/@scope/name/..." or "node_modules/name/..." -> "@scope/name" or "name".
function packageName(input) {
  const parts = input.split('/');
  const at = parts.lastIndexOf('node_modules');
  if (at < 0) return null;
  return parts.slice(at + 1, at + (parts[at + 1].startsWith('@') ? 3 : 2)).join('/');
}

async function licenceText(dir) {
  const names = await readdir(dir);
  const file = names.find((name) => /^(licen[sc]e|copying)(\.(md|txt))?$/i.test(name));
  if (!file) throw new Error(`${dir} has no licence file`);
  return (await readFile(path.join(dir, file), 'utf8')).trim();
}

// Written by the wheel table's generator with the table; empty when no design in it
// needs a credit.
async function dataCredits(rootDir) {
  return (await readFile(path.join(rootDir, 'www', 'wheel-table-credits.txt'), 'utf8')).trim();
}

// inputs: the paths of the files in the bundle, absolute or relative to rootDir.
export async function collectLicences(inputs, rootDir) {
  const pending = [...new Set(inputs.map(packageName).filter(Boolean))];
  const sections = new Map();
  while (pending.length > 0) {
    const name = pending.pop();
    if (sections.has(name)) continue;
    const dir = path.join(rootDir, 'node_modules', name);
    const manifest = JSON.parse(await readFile(path.join(dir, 'package.json'), 'utf8'));
    sections.set(name, `${name} ${manifest.version}\n${manifest.license}\n\n${await licenceText(dir)}\n`);
    pending.push(...Object.keys(manifest.dependencies ?? {}));
  }
  const credits = await dataCredits(rootDir);
  return [...sections.keys()]
    .sort()
    .map((name) => sections.get(name))
    .concat(credits ? [`${credits}\n`] : [])
    .join('\n' + '-'.repeat(72) + '\n\n');
}
