// The editor's keys as buttons, for a tablet or a phone with no keyboard: the
// bar shows the keys the editor's current screen takes, and each button hands
// the editor the very key the keyboard would, then gives the keyboard back to
// the picture.
'use strict';
(() => {
  const page = window.spritePage;
  const bar = document.getElementById('keybar');
  // Each start of the editor brings a canvas of its own.
  const canvas = () => document.getElementById('canvas');
  const Enter = 13, Esc = 27, CtrlY = 25;
  // [ascii, scan]: an extended key is 0 and its scan code.
  const ext = (scan) => [0, scan];
  const ch = (c) => [c.charCodeAt(0), 0];
  // Each key: what the button shows, what it does (its accessible name), the
  // key a keyboard user presses, and the code the editor reads.
  const screens = {
    1: [[['Start', 'Start editing', 'Enter', [Enter, 0]]]],
    2: [
      [['↶ Undo', 'Undo', 'U', ch('U')], ['↷ Redo', 'Redo', 'Ctrl+Y', [CtrlY, 0]]],
      [['− Graph', 'Previous graph', '−', ch('-')], ['+ Graph', 'Next graph', '+', ch('+')],
       ['First', 'First graph', '0', ch('0')]],
      [['↑', 'Cursor up', 'Up arrow', ext(72)], ['←', 'Cursor left', 'Left arrow', ext(75)],
       ['↓', 'Cursor down', 'Down arrow', ext(80)], ['→', 'Cursor right', 'Right arrow', ext(77)],
       ['■ Set', 'Set cell', 'Space', ch(' ')], ['□ Clear', 'Clear cell', 'W', ch('W')]],
      [['Copy', 'Copy graph', 'C', ch('C')], ['Paste', 'Paste graph', 'P', ch('P')],
       ['Delete', 'Delete graph', 'D', ch('D')], ['Insert', 'Insert graph', 'I', ch('I')]],
      [['⟳ Rotate', 'Rotate', 'R', ch('R')], ['⇔ Mirror', 'Mirror left to right', 'M', ch('M')],
       ['⇕ Mirror', 'Mirror top to bottom', 'L', ch('L')], ['Xor row', 'Xor row', 'H', ch('H')],
       ['Xor column', 'Xor column', 'V', ch('V')]],
      [['⇧ Shift', 'Shift up', '8', ch('8')], ['⇦ Shift', 'Shift left', '4', ch('4')],
       ['⇩ Shift', 'Shift down', '2', ch('2')], ['⇨ Shift', 'Shift right', '6', ch('6')]],
      [['Save', 'Save', 'S', ch('S')], ['Help', 'Help', 'F1', ext(59)], ['All', 'All graphs', 'F2', ext(60)],
       ['End', 'End editing', 'Esc', [Esc, 0]]],
    ],
    3: [[['Yes', 'Yes, save', 'Y', ch('Y')], ['No', 'No, do not save', 'N', ch('N')],
         ['Cancel', 'Cancel, go on editing', 'C', ch('C')]]],
    4: [[['Continue', 'Continue', 'Enter', [Enter, 0]]]],
  };

  function press(code) {
    const mod = page.module;
    if (!mod || page.ended !== null || !mod._page_press_key) return;
    mod._page_press_key(code[0], code[1]);
    if (mod.wakeEditor) mod.wakeEditor();
  }

  let shown = null;
  function show(kind) {
    if (kind === shown) return;
    shown = kind;
    bar.textContent = '';
    bar.dataset.screen = String(kind);
    for (const group of screens[kind] || []) {
      const box = document.createElement('div');
      box.className = 'keys';
      for (const [label, name, key, code] of group) {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = label;
        b.setAttribute('aria-label', name);
        b.title = name + ' (' + key + ')';
        b.dataset.key = key;
        // The picture keeps the keyboard: a button never holds the focus.
        b.addEventListener('mousedown', (e) => e.preventDefault());
        b.addEventListener('click', () => {
          press(code);
          if (canvas()) canvas().focus({ preventScroll: true });
        });
        box.appendChild(b);
      }
      bar.appendChild(box);
    }
    document.getElementById('tool').hidden = kind !== 2;
  }

  const previous = page.onScreen;
  page.onScreen = () => {
    if (previous) previous();
    const mod = page.module;
    show(page.ended !== null || !mod || !mod._page_screen_kind ? 0 : mod._page_screen_kind());
  };
})();
