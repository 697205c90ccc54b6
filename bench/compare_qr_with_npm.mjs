// Times the result screen's heaviest work, every page of the largest order (294 QR symbols
// with their 275 x 275 rasters), in our C++ and in the npm qrcode package on the same
// payload texts, and prints how many times faster ours is. Both run in this one call, so
// both see the same load on the machine.
//
//   node bench/compare_qr_with_npm.mjs [build directory, default "build"]

import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const require = createRequire(import.meta.url);
const QRCode = require('qrcode');
const renderUtils = require('qrcode/lib/renderer/utils');

const buildDir = resolve(process.argv[2] ?? 'build');
const benchProgram = join(buildDir, 'bench', 'qr_pages_bench');
const payloadLengths = [150, 600];
const repetitions = 7;

function run(args) {
  const result = spawnSync(benchProgram, args, { encoding: 'utf8', maxBuffer: 1 << 24 });
  if (result.status !== 0) throw new Error(`${benchProgram} ${args.join(' ')} failed: ${result.stderr}`);
  return result.stdout;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The same work in the npm package: each symbol at level L, drawn into a 275 x 275 RGBA
// buffer with a quiet zone of 4 modules, as its canvas renderer does.
function npmAllPages(texts) {
  const options = renderUtils.getOptions({ width: 275, margin: 4 });
  for (const text of texts) {
    const symbol = QRCode.create(text, { errorCorrectionLevel: 'L' });
    const pixels = new Uint8ClampedArray(275 * 275 * 4);
    renderUtils.qrToImageData(pixels, symbol, options);
  }
}

function npmMilliseconds(texts) {
  npmAllPages(texts);  // warm up the JIT
  const times = [];
  for (let i = 0; i < repetitions; ++i) {
    const start = process.hrtime.bigint();
    npmAllPages(texts);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return median(times);
}

function oursMilliseconds() {
  const report = JSON.parse(run([
    '--benchmark_filter=BM_SymbolsAndRasters',
    `--benchmark_repetitions=${repetitions}`,
    '--benchmark_report_aggregates_only=true',
    '--benchmark_format=json',
  ]));
  const times = new Map();
  for (const b of report.benchmarks) {
    if (b.aggregate_name !== 'median') continue;
    const length = Number(b.run_name.split('/')[1]);
    times.set(length, b.real_time);  // the benchmark reports milliseconds
  }
  return times;
}

const workDir = mkdtempSync(join(tmpdir(), 'qm73-qr-bench-'));
try {
  run([`--write-payloads=${workDir}`]);
  const ours = oursMilliseconds();
  console.log('All 294 pages of the largest order (symbols + 275 x 275 rasters), median of', repetitions, 'runs');
  console.log('payload  ours (ms)  npm qrcode (ms)  npm / ours');
  for (const length of payloadLengths) {
    const texts = readFileSync(join(workDir, `payloads-${length}.txt`), 'utf8').split('\n').filter(Boolean);
    const theirs = npmMilliseconds(texts);
    const mine = ours.get(length);
    console.log(`${String(length).padStart(7)}  ${mine.toFixed(1).padStart(9)}  ${theirs.toFixed(1).padStart(15)}  ${(theirs / mine).toFixed(1).padStart(10)}`);
  }
} finally {
  rmSync(workDir, { recursive: true, force: true });
}
