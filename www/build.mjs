// Bundles the interface into the folder the store is filled from:
//   node www/build.mjs <out-dir>
// Scripts, the stylesheet and the images style rules refer to get content-hashed names,
// "<base>.<16 lowercase hex>.<ext>", so a changed file never hides behind a cached one;
// the chunks are the ones esbuild splits off. Assets are copied under their own names,
// and 3rdpartylicenses.txt collects the licences of the npm packages in the bundle.
// index.html is written last: its presence means the folder is complete.

import { createHash } from 'node:crypto';
import { cp, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';
import { collectLicences } from './licences.mjs';

const wwwDir = path.dirname(fileURLToPath(import.meta.url));
const projectDir = path.dirname(wwwDir);
const outDir = path.resolve(process.argv[2] ?? path.join(projectDir, 'build', 'www', 'dist'));

// esbuild names its files "<base>-<8 hash characters>.<ext>".
const ESBUILD_NAME = /^(?<base>.+)-[A-Z0-9]{8}(?<ext>\.[a-z0-9]+)$/;

async function bundle() {
  return esbuild.build({
    entryPoints: {
      main: path.join(wwwDir, 'src', 'main.js'),
      styles: path.join(wwwDir, 'src', 'styles', 'global.css'),
    },
    absWorkingDir: projectDir,
    bundle: true,
    splitting: true,
    format: 'esm',
    target: ['es2022'],
    minify: true,
    legalComments: 'none',
    loader: { '.png': 'file', '.jpeg': 'file' },
    entryNames: '[name]-[hash]',
    chunkNames: '[name]-[hash]',
    assetNames: '[name]-[hash]',
    outdir: outDir,
    write: false,
    metafile: true,
    logLevel: 'warning',
  });
}

function hashedName(file) {
  const { base, ext } = path.basename(file.path).match(ESBUILD_NAME).groups;
  const hash = createHash('sha256').update(file.contents).digest('hex').slice(0, 16);
  return `${base}.${hash}${ext}`;
}

// Every reference between the bundled files uses esbuild's names; they are unique
// enough to be replaced as plain text.
function renameAll(outputFiles) {
  const renames = new Map(outputFiles.map((file) => [path.basename(file.path), hashedName(file)]));
  const files = outputFiles.map((file) => {
    const name = renames.get(path.basename(file.path));
    if (!/\.(js|css)$/.test(name)) return { name, contents: file.contents };
    let text = file.text;
    for (const [from, to] of renames) text = text.replaceAll(from, to);
    return { name, contents: text };
  });
  return { files, renames };
}

// The bundle's output for an entry point, by esbuild's name.
function entryOutput(metafile, entry) {
  const output = Object.entries(metafile.outputs).find(([, o]) => o.entryPoint?.endsWith(entry));
  if (!output) throw new Error(`the bundle has no output for ${entry}`);
  return output[0];
}

// The chunks an output imports, directly or through another chunk.
function staticImports(metafile, output, found = new Set()) {
  for (const { path: imported, kind } of metafile.outputs[output].imports) {
    if (kind !== 'import-statement' || found.has(imported)) continue;
    found.add(imported);
    staticImports(metafile, imported, found);
  }
  return found;
}

// The page names the entry script's chunks as module scripts of their own, so that all
// of them are asked for at once, as the page is read, instead of each only once the
// script that imports it has arrived. A module is fetched and run once, however often
// it is named, so the entry script's imports find them loaded.
async function entryPage(scriptName, styleName, chunkNames) {
  const template = await readFile(path.join(wwwDir, 'index.html'), 'utf8');
  const scripts = [...chunkNames, scriptName].map((name) => `<script type="module" src="${name}"></script>`);
  const replacements = [
    ['href="styles.css"', `href="${styleName}"`],
    ['<script type="module" src="main.js"></script>', scripts.join('\n  ')],
  ];
  return replacements.reduce((page, [from, to]) => {
    if (!page.includes(from)) throw new Error(`index.html lacks ${from}`);
    return page.replace(from, to);
  }, template);
}

async function main() {
  const result = await bundle();
  const { files, renames } = renameAll(result.outputFiles);
  await rm(outDir, { recursive: true, force: true });
  await mkdir(outDir, { recursive: true });
  await cp(path.join(wwwDir, 'assets'), path.join(outDir, 'assets'), { recursive: true });
  for (const file of files) await writeFile(path.join(outDir, file.name), file.contents);
  await writeFile(path.join(outDir, '3rdpartylicenses.txt'), await collectLicences(result.metafile, projectDir));
  const hashed = (output) => renames.get(path.basename(output));
  const mainScript = entryOutput(result.metafile, 'src/main.js');
  const page = await entryPage(
    hashed(mainScript),
    hashed(entryOutput(result.metafile, 'src/styles/global.css')),
    [...staticImports(result.metafile, mainScript)].map(hashed),
  );
  await writeFile(path.join(outDir, 'index.html'), page);
}

main().catch((error) => {
  console.error(`bundling the interface failed: ${error.message}`);
  if (error.code === 'ERR_MODULE_NOT_FOUND') console.error('run scripts/setup.sh to install the npm packages');
  process.exit(1);
});
