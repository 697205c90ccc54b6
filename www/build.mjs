// Bundles the interface into the folder the store is filled from:
//   node www/build.mjs <out-dir>
// Rollup bundles the scripts and esbuild the stylesheet; esbuild also minifies every
// script. Scripts, the stylesheet and the images style rules refer to get content-hashed
// names, "<base>.<16 lowercase hex>.<ext>", so a changed file never hides behind a cached
// one. Assets are copied under their own names, and 3rdpartylicenses.txt collects the
// licences of the npm packages in the bundle. index.html is written last: its presence
// means the folder is complete.

import { createHash } from 'node:crypto';
import { cp, mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { nodeResolve } from '@rollup/plugin-node-resolve';
import * as esbuild from 'esbuild';
import { rollup } from 'rollup';
import { collectLicences } from './licences.mjs';

const wwwDir = path.dirname(fileURLToPath(import.meta.url));
const projectDir = path.dirname(wwwDir);
const outDir = path.resolve(process.argv[2] ?? path.join(projectDir, 'build', 'www', 'dist'));

// Both bundlers name their files "<base>-<8 hash characters>.<ext>".
const BUNDLER_NAME = /^(?<base>.+)-[A-Za-z0-9]{8}(?<ext>\.[a-z0-9]+)$/;
const BUNDLER_PATTERN = '[name]-[hash]';

const minifyChunk = {
  name: 'minify',
  async renderChunk(code) {
    const result = await esbuild.transform(code, {
      minify: true,
      format: 'esm',
      target: 'es2022',
      legalComments: 'none',
    });
    return result.code;
  },
};

// Rollup keeps every module the entry script imports in the entry script itself, where
// the views loaded later import them from: the first screen waits for one script, not
// for one per group of shared modules. Returns its files and the modules they hold.
async function bundleScripts() {
  const bundle = await rollup({
    input: { main: path.join(wwwDir, 'src', 'shell', 'main.js') },
    plugins: [nodeResolve()],
  });
  try {
    const { output } = await bundle.generate({
      format: 'es',
      entryFileNames: `${BUNDLER_PATTERN}.js`,
      chunkFileNames: `${BUNDLER_PATTERN}.js`,
      hashCharacters: 'hex',
      plugins: [minifyChunk],
    });
    const chunks = output.filter((file) => file.type === 'chunk');
    const entry = chunks.find((chunk) => chunk.isEntry);
    return {
      files: chunks.map((chunk) => ({ name: chunk.fileName, contents: chunk.code })),
      entry: { name: entry.fileName, imports: entry.imports },
      inputs: chunks.flatMap((chunk) => chunk.moduleIds),
    };
  } finally {
    await bundle.close();
  }
}

async function bundleStyles() {
  const result = await esbuild.build({
    entryPoints: { styles: path.join(wwwDir, 'src', 'styles', 'global.css') },
    absWorkingDir: projectDir,
    bundle: true,
    minify: true,
    legalComments: 'none',
    loader: { '.png': 'file', '.jpeg': 'file' },
    entryNames: BUNDLER_PATTERN,
    assetNames: BUNDLER_PATTERN,
    outdir: outDir,
    write: false,
    metafile: true,
    logLevel: 'warning',
  });
  const files = result.outputFiles.map((file) => ({ name: path.basename(file.path), contents: file.contents }));
  return {
    files,
    entry: files.find((file) => file.name.endsWith('.css')).name,
    inputs: Object.keys(result.metafile.inputs),
  };
}

function hashedName(file) {
  const { base, ext } = file.name.match(BUNDLER_NAME).groups;
  const hash = createHash('sha256').update(file.contents).digest('hex').slice(0, 16);
  return `${base}.${hash}${ext}`;
}

// Every reference between the bundled files uses the bundlers' names; they are unique
// enough to be replaced as plain text.
function renameAll(bundled) {
  const renames = new Map(bundled.map((file) => [file.name, hashedName(file)]));
  const files = bundled.map((file) => {
    const name = renames.get(file.name);
    if (!/\.(js|css)$/.test(name)) return { name, contents: file.contents };
    let text = Buffer.from(file.contents).toString('utf8');
    for (const [from, to] of renames) text = text.replaceAll(from, to);
    return { name, contents: text };
  });
  return { files, renames };
}

// The page names the entry script's chunks, if it has any, as module scripts of their
// own, so that all of them are asked for at once, as the page is read, instead of each
// only once the script that imports it has arrived. A module is fetched and run once,
// however often it is named, so the entry script's imports find them loaded.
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
  const [scripts, styles] = await Promise.all([bundleScripts(), bundleStyles()]);
  const { files, renames } = renameAll([...scripts.files, ...styles.files]);
  await rm(outDir, { recursive: true, force: true });
  await mkdir(outDir, { recursive: true });
  await cp(path.join(wwwDir, 'assets'), path.join(outDir, 'assets'), { recursive: true });
  for (const file of files) await writeFile(path.join(outDir, file.name), file.contents);
  const licences = await collectLicences([...scripts.inputs, ...styles.inputs], projectDir);
  await writeFile(path.join(outDir, '3rdpartylicenses.txt'), licences);
  const hashed = (name) => renames.get(name);
  const page = await entryPage(hashed(scripts.entry.name), hashed(styles.entry), scripts.entry.imports.map(hashed));
  await writeFile(path.join(outDir, 'index.html'), page);
}

main().catch((error) => {
  console.error(`bundling the interface failed: ${error.message}`);
  if (error.code === 'ERR_MODULE_NOT_FOUND') console.error('run scripts/setup.sh to install the npm packages');
  process.exit(1);
});
