// The first faces the page draws with before the full ones arrive hold every character of every
// text the game can show: each string literal in the game's sources (every folder of the game,
// found here on its own, not from the build's list) is checked against the cut text and title
// faces. A character the full face lacks too is not the cut's fault and is left out.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { ROOT, SITE } = require('./phone.js');

// Folders that hold no text a player sees: tests, benchmarks, fuzzing, the build and tools.
const NOT_GAME = new Set(['tests', 'bench', 'fuzz', 'build', 'web', 'scripts', 'platform', 'node_modules']);

function sources(dir, out = []) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    if (entry.name.startsWith('.')) continue;
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) {
      if (dir !== ROOT || !NOT_GAME.has(entry.name)) sources(full, out);
    } else if (/\.(cpp|h)$/.test(entry.name)) {
      out.push(full);
    }
  }
  return out;
}

// The string literals of a C++ source: ordinary ("...", with escapes) and raw (R"x(...)x"),
// outside comments and character literals.
function literals(text) {
  const found = [];
  let i = 0;
  while (i < text.length) {
    const c = text[i];
    if (c === '/' && text[i + 1] === '/') { i = text.indexOf('\n', i); if (i < 0) break; continue; }
    if (c === '/' && text[i + 1] === '*') { i = text.indexOf('*/', i + 2); if (i < 0) break; i += 2; continue; }
    if (c === '\'') {
      i += 1;
      while (i < text.length && text[i] !== '\'') i += text[i] === '\\' ? 2 : 1;
      i += 1;
      continue;
    }
    if (c === 'R' && text[i + 1] === '"' && !/[A-Za-z0-9_]/.test(text[i - 1] || '')) {
      const open = text.indexOf('(', i);
      const delimiter = ')' + text.slice(i + 2, open) + '"';
      const end = text.indexOf(delimiter, open);
      found.push(text.slice(open + 1, end));
      i = end + delimiter.length;
      continue;
    }
    if (c === '"') {
      let j = i + 1;
      let s = '';
      while (j < text.length && text[j] !== '"') {
        if (text[j] === '\\') { j += 2; continue; }
        s += text[j];
        j += 1;
      }
      found.push(s);
      i = j + 1;
      continue;
    }
    i += 1;
  }
  return found;
}

// The code points a face maps, read with fontTools (the font cutter's own library, Debian's
// package for Debian's Python).
const PYTHON = process.env.TESSERA_PYTHON || '/usr/bin/python3';
function cmap(file) {
  const script = 'import sys\nfrom fontTools.ttLib import TTFont\n' +
    'f = TTFont(sys.argv[1], fontNumber=0, lazy=True)\n' +
    'print(" ".join(str(c) for c in f.getBestCmap()))\n';
  return new Set(execFileSync(PYTHON, ['-c', script, file], { encoding: 'utf8', maxBuffer: 1 << 26 })
    .trim().split(/\s+/).map(Number));
}

test('every character of the game\'s texts is in the first faces', () => {
  const files = JSON.parse(fs.readFileSync(path.join(SITE, 'files.json'), 'utf8'));
  const wanted = new Map();  // code point -> a file that uses it
  for (const file of sources(ROOT)) {
    for (const literal of literals(fs.readFileSync(file, 'utf8'))) {
      for (const ch of literal) {
        const cp = ch.codePointAt(0);
        if (cp > 0x7f && !wanted.has(cp)) wanted.set(cp, path.relative(ROOT, file));
      }
    }
  }
  assert.ok(wanted.size > 100, `only ${wanted.size} characters found in the game's texts`);
  assert.ok(wanted.has('请'.codePointAt(0)) && wanted.has('邀'.codePointAt(0)), 'the menu\'s texts are read');
  for (const full of files.fullFonts) {
    const cut = files.firstFonts.find((f) => f.as === full.as);
    assert.ok(cut, `no first face for ${full.as}`);
    const has = cmap(path.join(SITE, cut.file));
    const fullHas = cmap(path.join(SITE, full.file));
    const missing = [...wanted].filter(([cp]) => fullHas.has(cp) && !has.has(cp))
      .map(([cp, file]) => `${String.fromCodePoint(cp)} (${file})`);
    assert.deepEqual(missing, [], `${cut.file} lacks characters the game shows`);
  }
});
