// The page's one line of messages: what the last action did, a warning or
// an error (its class says which), read out by screen readers as it changes.
const line = () => document.getElementById('message');

export function say(text, kind) {
  line().textContent = text;
  line().className = kind || '';
}

// Adds a button to the message.
export function offer(label, act) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = label;
  button.onclick = act;
  line().appendChild(button);
}
