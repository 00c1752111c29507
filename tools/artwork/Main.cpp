// splash_artwork <assets directory>: writes the splash frames (splash/frame01.png to
// frame35.png), the program icon (icon/program.png, and icon/program.ico for the Windows
// program's icon resource) and the silver picture (silver.bmp) into the given directory. Prints
// what failed and exits with 1 if a file cannot be written.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "tools/artwork/IcoFile.h"
#include "tools/artwork/PngFile.h"
#include "tools/artwork/ProgramIcon.h"
#include "tools/artwork/SilverPicture.h"
#include "tools/artwork/SplashSequence.h"

namespace {

bool WriteBytes(const std::vector<std::uint8_t>& bytes, const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
      file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
          qint64(bytes.size())) {
    return true;
  }
  std::fprintf(stderr, "splash_artwork: cannot write %s\n", qPrintable(path));
  return false;
}

// zlib's strongest compression; the splash frames take only the row filters that decode fast,
// since the splash decodes one per tick.
bool WritePng(const QImage& image, artwork::PngFilters filters, const QString& path) {
  const std::optional<std::vector<std::uint8_t>> png = artwork::EncodePng(image, filters, 9);
  if (png) return WriteBytes(*png, path);
  std::fprintf(stderr, "splash_artwork: cannot encode %s\n", qPrintable(path));
  return false;
}

// Every size of the icon file drawn at its own size.
bool WriteIco(const QString& path) {
  std::vector<QImage> pictures;
  for (int size : artwork::kIconFileSizes) pictures.push_back(artwork::RenderProgramIcon(size));
  const std::optional<std::vector<std::uint8_t>> ico = artwork::EncodeIcoFile(pictures);
  if (ico) return WriteBytes(*ico, path);
  std::fprintf(stderr, "splash_artwork: cannot encode %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: splash_artwork <assets directory>\n");
    return 2;
  }
  QDir assets(QString::fromLocal8Bit(argv[1]));
  if (!assets.mkpath("splash") || !assets.mkpath("icon")) {
    std::fprintf(stderr, "splash_artwork: cannot create folders in %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  for (int n = 1; n <= artwork::kSplashFrameCount; ++n) {
    QString name = QString("splash/frame%1.png").arg(n, 2, 10, QChar('0'));
    ok = WritePng(artwork::RenderSplashFrame(n), artwork::PngFilters::AllButPaeth,
                  assets.filePath(name)) &&
         ok;
  }
  ok = WritePng(artwork::RenderProgramIcon(), artwork::PngFilters::All,
                assets.filePath("icon/program.png")) &&
       ok;
  ok = WriteIco(assets.filePath("icon/program.ico")) && ok;
  ok = WriteBytes(artwork::SilverPictureFile(), assets.filePath("silver.bmp")) && ok;
  return ok ? 0 : 1;
}
