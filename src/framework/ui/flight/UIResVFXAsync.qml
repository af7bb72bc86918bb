import QtQuick
import Stonevale.Widgets

UIResVFXAsyncBase {
    width: picture.width
    height: picture.height
    image: picture

    Picture { id: picture }
}
