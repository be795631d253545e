// The work kept in the browser's storage, one entry for each tab, so that two
// tabs never take each other's work for one left from an earlier visit. Each
// tab holds a lock named after its key for as long as it is open: an entry
// whose lock is held is live in another tab and is never offered; one whose
// lock is free was left by a tab that has closed, and is offered to the next
// visit, and so is the work of this same tab before a reload, since each load
// of the page takes a key of its own. Only unsaved work is kept: an entry goes
// as soon as its work is saved.
import { createStore, del, entries, get, set } from 'idb-keyval';

// Opened on first use, so that a browser that refuses its storage fails there,
// where the page can say so, and not while the page's script loads.
let opened = null;
const store = () => opened || (opened = createStore('ostrovan-sprite-works', 'works'));
const lockName = (id) => 'ostrovan-sprite-work-' + id;

function newId() {
  return crypto.randomUUID ? crypto.randomUUID() : String(Date.now()) + '-' + String(Math.random()).slice(2);
}

// This page's key, its lock held until the page goes.
export function tabId() {
  const id = newId();
  if (!navigator.locks) return Promise.resolve(id);
  return new Promise((resolve) => {
    navigator.locks.request(lockName(id), () => {
      resolve(id);
      return new Promise(() => {});
    });
  });
}

async function liveElsewhere(ownId) {
  if (!navigator.locks) return new Set();
  const { held } = await navigator.locks.query();
  return new Set(held.map((l) => l.name).filter((n) => n !== lockName(ownId)));
}

// The works no open tab is working on, newest first: { id, size, name, time }.
export async function keptWorks(ownId) {
  const live = await liveElsewhere(ownId);
  return (await entries(store()))
    .map(([id, work]) => ({ id, size: work.size, name: work.name, time: work.time }))
    .filter((w) => !live.has(lockName(w.id)))
    .sort((a, b) => b.time - a.time);
}

export const readWork = (id) => get(id, store());
export const keepWork = (id, work) => set(id, work, store());
export const forgetWork = (id) => del(id, store());
