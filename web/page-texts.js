// The page's own texts (loading, the start, its buttons, its notices) in the game's five languages,
// and the language they are shown in: the page address's `lang`, else the language the player chose
// in the game (its settings file in the store, once the store is read), else the browser's, else
// English. The game itself reads the same choices on its own.
var PageTexts = (function () {
  var kTexts = {
    en: {
      loading: 'Loading…',
      start: 'Tap to play',
      startHint: 'Sound starts with your tap. Turn your phone to look around.',
      fullscreen: 'Fullscreen',
      viewer: 'Viewer',
      headset: 'VR headset',
      storeNotWritten: 'Your progress could not be stored in this browser ({0}).',
      storeNotRead: 'The games saved in this browser could not be read ({0}). They are left as they are; ' +
                    'what you play now is kept until the page closes.',
      contextLost: 'The browser took the picture away (WebGL context lost): reload the page to go on.',
      noWebGL2: 'This browser cannot show the game: it offers no WebGL 2.',
      loadFailed: 'The game could not be loaded ({0}): reload the page to try again.',
      headsetFailed: 'The headset could not be started ({0}).',
    },
    de: {
      loading: 'Wird geladen…',
      start: 'Tippen zum Spielen',
      startHint: 'Der Ton beginnt mit deinem Tippen. Dreh dein Handy, um dich umzusehen.',
      fullscreen: 'Vollbild',
      viewer: 'VR-Brille',
      headset: 'VR-Headset',
      storeNotWritten: 'Dein Fortschritt konnte in diesem Browser nicht gespeichert werden ({0}).',
      storeNotRead: 'Die in diesem Browser gespeicherten Spiele konnten nicht gelesen werden ({0}). Sie bleiben, ' +
                    'wie sie sind; was du jetzt spielst, bleibt erhalten, bis die Seite geschlossen wird.',
      contextLost: 'Der Browser hat das Bild entzogen (WebGL-Kontext verloren): Lade die Seite neu, um weiterzuspielen.',
      noWebGL2: 'Dieser Browser kann das Spiel nicht zeigen: Er bietet kein WebGL 2.',
      loadFailed: 'Das Spiel konnte nicht geladen werden ({0}): Lade die Seite neu, um es noch einmal zu versuchen.',
      headsetFailed: 'Das VR-Headset konnte nicht gestartet werden ({0}).',
    },
    fr: {
      loading: 'Chargement…',
      start: 'Touchez pour jouer',
      startHint: 'Le son démarre avec votre toucher. Tournez le téléphone pour regarder autour.',
      fullscreen: 'Plein écran',
      viewer: 'Casque VR',
      headset: 'Casque immersif',
      storeNotWritten: "Votre progression n'a pas pu être enregistrée dans ce navigateur ({0}).",
      storeNotRead: "Les parties enregistrées dans ce navigateur n'ont pas pu être lues ({0}). Elles restent " +
                    'telles quelles ; ce que vous jouez maintenant est gardé tant que la page reste ouverte.',
      contextLost: "Le navigateur a retiré l'image (contexte WebGL perdu) : rechargez la page pour continuer.",
      noWebGL2: "Ce navigateur ne peut pas afficher le jeu : il n'offre pas WebGL 2.",
      loadFailed: "Le jeu n'a pas pu être chargé ({0}) : rechargez la page pour réessayer.",
      headsetFailed: "Le casque n'a pas pu être démarré ({0}).",
    },
    ja: {
      loading: '読み込み中…',
      start: 'タップしてプレイ',
      startHint: 'タップすると音が鳴ります。スマホを動かすと周りを見回せます。',
      fullscreen: '全画面',
      viewer: 'VRゴーグル',
      headset: 'VRヘッドセット',
      storeNotWritten: 'このブラウザに進行状況を保存できませんでした（{0}）。',
      storeNotRead: 'このブラウザに保存されたゲームを読み込めませんでした（{0}）。保存データはそのまま残します。' +
                    '今のプレイはページを閉じるまで保持されます。',
      contextLost: 'ブラウザが画面を取り上げました（WebGL コンテキストの喪失）。続けるにはページを再読み込みしてください。',
      noWebGL2: 'このブラウザは WebGL 2 に対応していないため、ゲームを表示できません。',
      loadFailed: 'ゲームを読み込めませんでした（{0}）。ページを再読み込みしてもう一度お試しください。',
      headsetFailed: 'VRヘッドセットを開始できませんでした（{0}）。',
    },
    zh: {
      loading: '加载中…',
      start: '点击开始',
      startHint: '点击后声音开始播放。转动手机环顾四周。',
      fullscreen: '全屏',
      viewer: 'VR眼镜',
      headset: 'VR头显',
      storeNotWritten: '无法在此浏览器中保存你的进度（{0}）。',
      storeNotRead: '无法读取此浏览器中保存的游戏（{0}）。它们保持原样；你现在玩的内容会保留到页面关闭为止。',
      contextLost: '浏览器收回了画面（WebGL 上下文丢失）：请重新加载页面以继续。',
      noWebGL2: '此浏览器不支持 WebGL 2，无法显示游戏。',
      loadFailed: '无法加载游戏（{0}）：请重新加载页面再试一次。',
      headsetFailed: '无法启动VR头显（{0}）。',
    },
  };
  var current = 'en';

  function known(code) {
    code = String(code || '').toLowerCase().split(/[-_.]/)[0];
    return Object.prototype.hasOwnProperty.call(kTexts, code) ? code : null;
  }
  // The player's choice in the game's settings file ("Language,de" among its key,value rows).
  function savedLanguage(settingsText) {
    var m = /^Language,([a-z]+)\r?$/m.exec(settingsText || '');
    return m ? known(m[1]) : null;
  }
  function browserLanguage() {
    var list = (typeof navigator !== 'undefined' && (navigator.languages || [navigator.language])) || [];
    for (var i = 0; i < list.length; ++i) {
      var code = known(list[i]);
      if (code) return code;
    }
    return null;
  }

  return {
    // Chooses the language; `settingsText` is the settings file's text where it can be read.
    choose: function (addressLanguage, settingsText) {
      current = known(addressLanguage) || savedLanguage(settingsText) || browserLanguage() || 'en';
      return current;
    },
    language: function () { return current; },
    text: function (key, detail) {
      var t = kTexts[current][key] || kTexts.en[key];
      return detail === undefined ? t : t.replace('{0}', detail);
    },
    // Every element with a data-text attribute takes that text.
    apply: function (root) {
      root.documentElement.lang = current;
      var elements = root.querySelectorAll('[data-text]');
      for (var i = 0; i < elements.length; ++i) elements[i].textContent = this.text(elements[i].dataset.text);
    },
  };
})();
