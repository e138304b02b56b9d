// The baseline process: a bare Qt window of a given size with as many plain child widgets, set up
// with the same translator and fonts as the programs; the children take the fonts given, in turn,
// and each shows a word in its own, so that the same fonts are loaded.
// Usage: barewindow WIDTH HEIGHT CHILDREN [FAMILY:PIXELS[:bold],...]
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 4 || argc > 5)
        return 2;
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    QList<QFont> fonts{font};
    for (const QString &each : QString::fromUtf8(argc == 5 ? argv[4] : "").split(',', Qt::SkipEmptyParts)) {
        const QStringList fields = each.split(':');
        QFont given(fields.value(0));
        given.setPixelSize(fields.value(1).toInt());
        given.setBold(fields.value(2) == QLatin1String("bold"));
        fonts << given;
    }

    QWidget window;
    window.resize(atoi(argv[1]), atoi(argv[2]));
    for (int i = 0, children = atoi(argv[3]); i < children; ++i) {
        auto *child = new QLabel(QStringLiteral("Слово"), &window);
        child->setFont(fonts[i % fonts.size()]);
        child->setGeometry(10 + i, 10 + 20 * i, 80, 20);
    }
    window.show();
    return QApplication::exec();
}
