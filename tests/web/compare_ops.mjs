// SPDX-License-Identifier: GPL-3.0-or-later
// node compare_ops.mjs <native.txt> <webassembly.txt>: the two runs of skiafoto-scriptrun wrote
// the same steps, scenes and operations: every word the same, every number the same to within a
// few units in the last place of a double (the two standard libraries' sine and cosine may round
// the last bit differently). Prints the first difference and exits 1 when they differ.
import { readFileSync } from 'node:fs';

const [nativePath, wasmPath] = process.argv.slice(2);
const native = readFileSync(nativePath, 'utf8').split('\n');
const wasm = readFileSync(wasmPath, 'utf8').split('\n');
const kTolerance = 4e-15; // relative to max(1, |x|): about 16 units in the last place

function differs(a, b) {
  if (a === b) return false;
  const x = Number(a), y = Number(b);
  if (a === '' || b === '' || Number.isNaN(x) || Number.isNaN(y)) return true;
  return Math.abs(x - y) > kTolerance * Math.max(1, Math.abs(x));
}

let largest = 0;
if (native.length !== wasm.length) {
  console.error(`${native.length} lines natively, ${wasm.length} in WebAssembly`);
  process.exit(1);
}
for (let i = 0; i < native.length; ++i) {
  if (native[i] === wasm[i]) continue;
  const a = native[i].split(' '), b = wasm[i].split(' ');
  const bad = a.length !== b.length || a.some((w, k) => differs(w, b[k]));
  if (bad) {
    console.error(`line ${i + 1} differs:\n  native: ${native[i]}\n  wasm:   ${wasm[i]}`);
    process.exit(1);
  }
  a.forEach((w, k) => {
    if (w !== b[k])
      largest = Math.max(largest, Math.abs(Number(w) - Number(b[k])) / Math.max(1, Math.abs(Number(w))));
  });
}
console.log(`${native.length} lines the same; the largest difference of a number ${largest.toExponential(2)}`);
