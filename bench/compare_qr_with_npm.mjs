// Times the result screen's heaviest work, every page of the largest order (294 QR symbols
// with their 275 x 275 rasters), in our C++ and in the npm qrcode package on the same
// payload texts, and prints how many times faster ours is. Both run in this one call, so
// both see the same load on the machine. Processor time is compared (the medians of
// several runs); on a shared machine the wall clock mostly measures the neighbours.
// Node's figure includes its helper threads, such as the garbage collector's.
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

function npmTimes(texts) {
  npmAllPages(texts); // warm up the JIT
  const cpu = [];
  const wall = [];
  for (let i = 0; i < repetitions; ++i) {
    const startWall = process.hrtime.bigint();
    const startCpu = process.cpuUsage();
    npmAllPages(texts);
    const used = process.cpuUsage(startCpu);
    cpu.push((used.user + used.system) / 1e3);
    wall.push(Number(process.hrtime.bigint() - startWall) / 1e6);
  }
  return { cpu: median(cpu), wall: median(wall) };
}

function oursTimes() {
  const report = JSON.parse(
    run([
      '--benchmark_filter=BM_SymbolsAndRasters',
      `--benchmark_repetitions=${repetitions}`,
      '--benchmark_report_aggregates_only=true',
      '--benchmark_format=json',
    ]),
  );
  const times = new Map();
  for (const b of report.benchmarks) {
    if (b.aggregate_name !== 'median') continue;
    const length = Number(b.run_name.split('/')[1]);
    times.set(length, { cpu: b.cpu_time, wall: b.real_time }); // the benchmark reports milliseconds
  }
  return times;
}

const workDir = mkdtempSync(join(tmpdir(), 'qm73-qr-bench-'));
try {
  run([`--write-payloads=${workDir}`]);
  const ours = oursTimes();
  console.log('All 294 pages of the largest order (symbols + 275 x 275 rasters), median of', repetitions, 'runs');
  console.log('payload  ours cpu (ms)  npm cpu (ms)  npm / ours  |  ours wall (ms)  npm wall (ms)');
  const column = (value, width) => value.toFixed(1).padStart(width);
  for (const length of payloadLengths) {
    const texts = readFileSync(join(workDir, `payloads-${length}.txt`), 'utf8')
      .split('\n')
      .filter(Boolean);
    const theirs = npmTimes(texts);
    const mine = ours.get(length);
    console.log(
      `${String(length).padStart(7)}  ${column(mine.cpu, 13)}  ${column(theirs.cpu, 12)}  ` +
        `${column(theirs.cpu / mine.cpu, 10)}  |  ${column(mine.wall, 14)}  ${column(theirs.wall, 13)}`,
    );
  }
} finally {
  rmSync(workDir, { recursive: true, force: true });
}
