// The page's scripts as the one file the page loads. Each listens to the
// editor's events (editor.js); none reaches the module another way.
import './page.js';
import './keybar.js';
import './zoom.js';
import './pointer.js';
import './layout.js';
import './install.js';
