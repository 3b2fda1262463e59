// The README's picture of the web page: the page in headless chromium,
// opened with a link that halts the octahedron's sweep, as a teacher would
// send it. Usage: node tests/web/page_picture.mjs OUTPUT.png
import { launchBrowser, openPage, untilTheProgramWaits } from "./browser.mjs";

const output = process.argv[2] ?? "docs/pictures/web-page.png";
const session = await launchBrowser();
try {
  const { page } = await openPage(session.browser, "keys=" + encodeURIComponent("x1<Enter>1<Enter>ab<wait 30>h"),
    { width: 900, height: 720 });
  await untilTheProgramWaits(page);
  await page.screenshot({ path: output });
} finally {
  await session.close();
}
