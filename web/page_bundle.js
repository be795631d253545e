// The page's scripts as the one file the page loads, in the order they run:
// page.js makes window.spritePage, which the others build on.
import './page.js';
import './keybar.js';
import './zoom.js';
import './pointer.js';
import './layout.js';
import './install.js';
