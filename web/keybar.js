// The editor's keys as buttons, for a tablet or a phone with no keyboard: the
// bar shows the keys of the screen the editor says it shows, from the key
// table the editor gives (its label, the key a keyboard user presses, the
// screens that take it), and each button hands the editor that very key,
// then gives the keyboard back to the picture. The line of keys under the
// picture is made from the same table.
import { Editor } from './editor.js';

const bar = document.getElementById('keybar');
const list = document.getElementById('key-list');
let shown = null;
let facts = null;

function show(screen) {
  if (screen === shown && Editor.facts === facts) return;
  shown = screen;
  facts = Editor.facts;
  bar.textContent = '';
  bar.dataset.screen = screen;
  const groups = new Map();
  (facts ? facts.keys : []).forEach((key, index) => {
    if (!key.screens.includes(screen)) return;
    if (!groups.has(key.group)) {
      const box = document.createElement('div');
      box.className = 'keys';
      groups.set(key.group, box);
      bar.appendChild(box);
    }
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = key.label;
    b.setAttribute('aria-label', key.name);
    b.title = key.name + ' (' + key.key + ')';
    b.dataset.key = key.key;
    // The picture keeps the keyboard: a button never holds the focus.
    b.addEventListener('mousedown', (e) => e.preventDefault());
    b.addEventListener('click', () => {
      Editor.press(index);
      if (Editor.canvas) Editor.canvas.focus({ preventScroll: true });
    });
    groups.get(key.group).appendChild(b);
  });
  document.getElementById('tool').hidden = screen !== 'editing';
}

// Each key once, with what it does on each screen that takes it.
function listKeys() {
  const said = new Map();
  for (const key of Editor.facts.keys) {
    const text = key.name;
    if (!said.has(key.key)) said.set(key.key, []);
    if (!said.get(key.key).includes(text)) said.get(key.key).push(text);
  }
  list.textContent = 'Keys: ' + [...said].map(([k, what]) => k + ' ' + what.join(' / ').toLowerCase()).join('; ') + '.';
}

Editor.addEventListener('started', () => { listKeys(); show('starting'); });
Editor.addEventListener('status', (e) => show(e.detail.screen));
