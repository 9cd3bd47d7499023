# Writes the service worker with the list of the page's files and a version hashed from them, so a
# changed build replaces the cached copy. Run by the s30_page target: cmake -DDIR=<build-web> -DIN=<sw.js.in> -P
set(files index.html page.js manifest.webmanifest icons/icon-256.png icons/icon-128.png strike30.js strike30.wasm
          strike30.data)
set(hashes "")
set(list "[\n  './'")
foreach(file ${files})
  file(SHA256 ${DIR}/${file} hash)
  string(APPEND hashes ${hash})
  string(APPEND list ",\n  '${file}'")
endforeach()
string(APPEND list "\n]")
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 S30_PAGE_VERSION)
set(S30_PAGE_FILES "${list}")
configure_file(${IN} ${DIR}/sw.js @ONLY)
